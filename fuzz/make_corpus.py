#!/usr/bin/env python3
"""Writes the seed corpus for the fuzz targets into DIR: the drawing of every
golden case and the bundled samples.

usage: make_corpus.py DIR"""
import glob
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests"))
import golden  # noqa: E402


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    paths = sorted(glob.glob(os.path.join(ROOT, "tests", "golden", "*.t")))
    count = 0
    for path in paths:
        case = golden.parse(path)
        if "in" in case:
            name = os.path.splitext(os.path.basename(path))[0]
            with open(os.path.join(out, name + ".dxf"), "wb") as f:
                f.write(case["in"])
            count += 1
    for path in glob.glob(os.path.join(ROOT, "samples", "*.dxf")):
        with open(path, "rb") as src, open(os.path.join(out, "sample-" + os.path.basename(path)), "wb") as f:
            f.write(src.read())
        count += 1
    print(f"{count} seeds in {out}")


if __name__ == "__main__":
    main()
