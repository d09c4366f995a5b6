#!/usr/bin/env python3
"""--json writes values exactly: every number of its output reads back, with
Python's json, as the very double the drawing holds; and it writes JSON
that parses for every sample and every golden case of the modern reading.

Doubles of every kind (17 significant digits, subnormals, -0, the largest
and smallest magnitudes, integers past 2^53) are written as POINT entities
with Python's repr, which reads back exactly; the output's locations must
hold the same bits.

usage: json_test.py DXF REPOSITORY   a closing "N passed, N failed" line.
"""
import glob
import json
import os
import random
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import golden  # noqa: E402  (the golden cases' reader)


def bits(x):
    return struct.pack("<d", x)


def doubles():
    rng = random.Random(1)
    special = [0.0, -0.0, 5e-324, -5e-324, 2.2250738585072014e-308, 2.225073858507201e-308,
               1.7976931348623157e308, -1.7976931348623157e308, 0.1, 0.30000000000000004,
               1e23, 9007199254740993.0, 123456789012345680.0, 1e-7, 1e14, 1e15, 1e-5, 0.5]
    randoms = [struct.unpack("<d", struct.pack("<Q", rng.getrandbits(64)))[0] for _ in range(3000)]
    decimal = [round(rng.uniform(-1e5, 1e5), rng.randrange(0, 10)) for _ in range(3000)]
    return [x for x in special + randoms + decimal if x == x and abs(x) != float("inf")]


def exact_values(dxf, tmp):
    values = doubles()
    lines = ["0", "SECTION", "2", "ENTITIES"]
    for i in range(0, len(values) - 2, 3):
        lines += ["0", "POINT", "10", repr(values[i]), "20", repr(values[i + 1]), "30", repr(values[i + 2])]
    lines += ["0", "ENDSEC", "0", "EOF", ""]
    path = os.path.join(tmp, "numbers.dxf")
    with open(path, "w") as f:
        f.write("\n".join(lines))
    p = subprocess.run([dxf, "--json", path], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if p.returncode != 0:
        return [f"--json failed on the numbers drawing: {p.stderr!r}"]
    got = []
    for line in p.stdout.decode("utf-8").splitlines():
        o = json.loads(line, parse_int=float)
        if o["kind"] == "POINT":
            got += o["location"]
    want = values[:len(values) // 3 * 3]
    if len(got) != len(want):
        return [f"{len(got)} numbers read back, {len(want)} written"]
    bad = [(w, g) for w, g in zip(want, got) if bits(w) != bits(g)]
    return [f"{len(bad)} numbers differ, first: wrote {bad[0][0]!r}, read back {bad[0][1]!r}"] if bad else []


def parses(dxf, path, data, tmp):
    drawing = os.path.join(tmp, "in.dxf")
    with open(drawing, "wb") as f:
        f.write(data)
    p = subprocess.run([dxf, "--json", drawing], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = p.stdout
    if out and not out.endswith(b"\n"):
        return [f"{path}: the last line is unfinished"]
    for n, line in enumerate(out.split(b"\n")[:-1], 1):
        try:
            if not isinstance(json.loads(line.decode("utf-8")), dict):
                raise ValueError("not an object")
        except ValueError as e:
            return [f"{path}: line {n} does not parse: {e}"]
    return []


def main():
    dxf, root = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    passed = failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        checks = [("exact numbers", lambda: exact_values(dxf, tmp))]
        for path in sorted(glob.glob(os.path.join(root, "samples", "*.dxf"))):
            with open(path, "rb") as f:
                data = f.read()
            checks.append((path, lambda p=path, d=data: parses(dxf, p, d, tmp)))
        for path in sorted(glob.glob(os.path.join(root, "tests", "golden", "modern-*.t"))):
            case = golden.parse(path)
            if "in" in case:
                checks.append((path, lambda p=path, d=case["in"]: parses(dxf, p, d, tmp)))
        for name, check in checks:
            problems = check()
            if problems:
                failed += 1
                print("\n".join(problems))
                print(f"not ok - {os.path.basename(name)}")
            else:
                passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
