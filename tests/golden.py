#!/usr/bin/env python3
"""Golden cases for the dxf command.

Each case file (tests/golden/*.t) holds sections that start with a line
"=== NAME [FLAGS]". A section's content is its lines joined by line feeds,
so a content that ends in a line feed ends with an empty line. Sections:

  in.dxf [crlf] [escaped]  the drawing, written to in.dxf; crlf ends every
                           line with CR LF; escaped decodes \\r \\0 \\\\ and \\xHH
  in.dxf from=PATH         the drawing is the file PATH of the repository
  args                     the arguments, one a line (default: "in")
  out, err                 expected standard output and error stream
  status                   expected exit status (default 0)
  ascii-only               no binary twin for this case

Every case whose drawing is a sequence of well-formed groups also runs as its
binary twin, which must give the same standard output and status (and the
same error stream, unless comments were left out of the twin).

usage: golden.py DXF DXF2BIN CASE...   prints a diff for each failure and a
closing "N passed, N failed" line.
"""
import difflib
import os
import re
import subprocess
import sys
import tempfile


def decode(text, flags):
    if "crlf" in flags:
        text = text.replace("\n", "\r\n")
    if "escaped" in flags:
        def one(m):
            s = m.group(0)
            return {"\\r": "\r", "\\0": "\0", "\\\\": "\\"}.get(s) or chr(int(s[2:], 16))
        text = re.sub(r"\\(?:r|0|\\|x[0-9a-fA-F]{2})", one, text)
    return text.encode("latin-1")


def parse(path):
    with open(path, encoding="latin-1", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    sections, name, body = {}, None, []
    for line in lines:
        if line.startswith("=== "):
            if name:
                sections[name] = body
            words = line[4:].split()
            name, body = words[0], []
            sections.setdefault("flags:" + name, words[1:])
        elif name:
            body.append(line)
    if name:
        sections[name] = body
    case = {"args": ["in"], "out": b"", "err": b"", "status": 0, "twin": True}
    for key, body in sections.items():
        if key.startswith("flags:"):
            continue
        text = "\n".join(body)
        if key == "in.dxf":
            flags = sections["flags:in.dxf"]
            source = [f[5:] for f in flags if f.startswith("from=")]
            if source:
                root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(path))))
                with open(os.path.join(root, source[0]), "rb") as f:
                    case["in"] = f.read()
            else:
                case["in"] = decode(text, flags)
        elif key == "args":
            case["args"] = body
        elif key in ("out", "err"):
            case[key] = decode(text, sections["flags:" + key])
        elif key == "status":
            case["status"] = int(text.strip())
        elif key == "ascii-only":
            case["twin"] = False
        else:
            raise SystemExit(f"{path}: unknown section {key}")
    return case


def run(dxf, args, cwd):
    p = subprocess.run([dxf] + args, cwd=cwd, stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return p.stdout, p.stderr, p.returncode


def show(b):
    # Control bytes made visible, one list entry per line.
    text = b.decode("latin-1")
    text = re.sub(r"[\x00-\x09\x0b-\x1f\x7f]", lambda m: "\\x%02x" % ord(m.group(0)), text)
    return [l + "\n" for l in text.split("\n")]


def compare(what, expected, got, label):
    if expected == got:
        return []
    diff = difflib.unified_diff(show(expected), show(got), f"expected {what}", f"actual {what} ({label})")
    return ["".join(diff)]


def check(dxf, dxf2bin, path):
    case = parse(path)
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        if "in" in case:
            with open(os.path.join(tmp, "in.dxf"), "wb") as f:
                f.write(case["in"])
        out, err, status = run(dxf, case["args"], tmp)
        problems += compare("stdout", case["out"], out, "ascii")
        problems += compare("stderr", case["err"], err, "ascii")
        if status != case["status"]:
            problems.append(f"status: expected {case['status']}, got {status} (ascii)\n")
        if "in" in case and case["twin"]:
            twin = os.path.join(tmp, "twin")
            os.mkdir(twin)
            conv = subprocess.run([dxf2bin, os.path.join(tmp, "in.dxf"), os.path.join(twin, "in.dxf")],
                                  stdout=subprocess.PIPE)
            if conv.returncode == 0:
                out, err, status = run(dxf, case["args"], twin)
                problems += compare("stdout", case["out"], out, "binary twin")
                if int(conv.stdout) == 0:
                    problems += compare("stderr", case["err"], err, "binary twin")
                if status != case["status"]:
                    problems.append(f"status: expected {case['status']}, got {status} (binary twin)\n")
            elif conv.returncode != 2:
                problems.append("dxf2bin failed\n")
    return problems


def main():
    dxf, dxf2bin, paths = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3:]
    passed = failed = 0
    for path in paths:
        problems = check(dxf, dxf2bin, path)
        if problems:
            failed += 1
            sys.stdout.write("".join(problems))
            print(f"not ok - {os.path.basename(path)}")
        else:
            passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
