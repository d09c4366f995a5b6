#!/usr/bin/env python3
"""A Ctrl-Z ends the input of an ASCII drawing wherever it stands, also
inside the first bytes that the binary test reads: a drawing with a Ctrl-Z
put at each position must report exactly what the same bytes cut at that
position report.

usage: ctrlz_test.py DXF   prints a diff for each failure and a closing
"N passed, N failed" line.
"""
import difflib
import os
import subprocess
import sys
import tempfile

DRAWING = b"  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n 10\n1.5\n  0\nENDSEC\n  0\nEOF\n"
DRAWINGS = [DRAWING, DRAWING.replace(b"\n", b"\r\n"), b"garbage\n" + DRAWING]


def run(dxf, data, tmp):
    with open(os.path.join(tmp, "in.dxf"), "wb") as f:
        f.write(data)
    p = subprocess.run([dxf, "in"], cwd=tmp, stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return p.returncode, p.stdout, p.stderr


def main():
    dxf = os.path.abspath(sys.argv[1])
    passed = failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for drawing in DRAWINGS:
            for pos in range(21):
                want = run(dxf, drawing[:pos], tmp)
                got = run(dxf, drawing[:pos] + b"\x1a" + drawing[pos:], tmp)
                if got == want:
                    passed += 1
                    continue
                failed += 1
                print(f"not ok - Ctrl-Z at {pos} of {drawing[:24]!r}...")
                for name, w, g in zip(("status", "stdout", "stderr"), want, got):
                    if w != g:
                        w, g = [repr(x).split("\\n") for x in (w, g)]
                        print("\n".join(difflib.unified_diff(w, g, f"cut ({name})", f"Ctrl-Z ({name})", lineterm="")))
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
