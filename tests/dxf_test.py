#!/usr/bin/env python3
"""--dxf writes back the drawing that it read.

For every drawing that `dxf -m` reads without a fault (the samples and the
drawing of every golden case), in ASCII and in its three binary twins:
`dxf --dxf` succeeds, and `dxf -m` of what it wrote gives the drawing's own
report and status; from ASCII, the output is the input itself up to its
0 EOF (a missing 0 EOF and a last line end added); and --dxf of the output
is the output again. The report of a string with a control byte, which the
normal form writes in caret form, is left out of the comparison where the
drawing has one.

usage: dxf_test.py DXF DXF2BIN ROOT   prints each failure and a closing
"N passed, N failed" line.
"""
import glob
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import golden  # noqa: E402

FORMS = [("r12", ["--form", "r12"]), ("r12 escape-all", ["--form", "r12", "--escape-all"]),
         ("r13", ["--form", "r13"])]


def run(dxf, args, data=None):
    p = subprocess.run([dxf] + args, input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return p.stdout, p.stderr, p.returncode


def drawings(root):
    for path in sorted(glob.glob(os.path.join(root, "samples", "*.dxf"))):
        with open(path, "rb") as f:
            yield os.path.relpath(path, root), f.read()
    for path in sorted(glob.glob(os.path.join(root, "tests", "golden", "*.t"))):
        case = golden.parse(path)
        if "in" in case:
            yield os.path.relpath(path, root), case["in"]


def up_to_eof(data):
    """The ASCII input as --dxf writes it back: up to its 0 EOF, a last
    line without its line end given the first line's; the BOM kept."""
    bom = data.startswith(b"\xef\xbb\xbf")
    lines = (data[3:] if bom else data).split(b"\n")
    eol = b"\r\n" if lines[0].endswith(b"\r") else b"\n"
    ended = lines[-1] == b""
    if ended:
        lines.pop()
    out = []
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i], lines[i + 1]
        last = i + 2 == len(lines) and not ended
        out.append(code + b"\n")
        out.append(value + (eol if last else b"\n"))
        if code.strip(b" \t\r") == b"0" and value.rstrip(b"\r") == b"EOF":
            return (b"\xef\xbb\xbf" if bom else b"") + b"".join(out)
    return None  # no 0 EOF: compared by its report only


def check(dxf, dxf2bin, label, data, tmp):
    problems = []
    src = os.path.join(tmp, "in.dxf")
    with open(src, "wb") as f:
        f.write(data)
    report, _, status = run(dxf, ["-m", src])
    if status != 0:
        return problems, False
    control = any(c < 0x20 and c != 0x0a for c in data.replace(b"\r\n", b"\n"))
    forms = [("ascii", None)] + FORMS
    for form, options in forms:
        name = src
        if options:
            name = os.path.join(tmp, "twin.dxf")
            if subprocess.run([dxf2bin] + options + [src, name], stdout=subprocess.PIPE).returncode != 0:
                continue
            report, _, _ = run(dxf, ["-m", name])
        out, err, st = run(dxf, ["--dxf", name])
        if st != 0 or err:
            problems.append(f"{label} ({form}): --dxf status {st}, {err!r}")
            continue
        back = os.path.join(tmp, "back.dxf")
        with open(back, "wb") as f:
            f.write(out)
        again, err2, st2 = run(dxf, ["-m", back])
        if st2 != 0:
            problems.append(f"{label} ({form}): the output does not read again: {err2!r}")
        elif again != report and not (control and options):
            problems.append(f"{label} ({form}): the output reports otherwise")
        if not options:
            expected = up_to_eof(data)
            if expected is not None and b"\x1a" not in data and out != expected:
                problems.append(f"{label}: the output is not the input up to its 0 EOF")
        twice, _, _ = run(dxf, ["--dxf", back])
        if twice != out:
            problems.append(f"{label} ({form}): --dxf of the output is not the output")
    return problems, True


def main():
    dxf, dxf2bin, root = (os.path.abspath(a) for a in sys.argv[1:4])
    passed = failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for label, data in drawings(root):
            problems, checked = check(dxf, dxf2bin, label, data, tmp)
            if problems:
                failed += 1
                print("\n".join(problems))
            elif checked:
                passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
