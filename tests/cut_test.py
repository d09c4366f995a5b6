#!/usr/bin/env python3
"""Binary drawings cut short at every byte.

For each ASCII drawing (modern, well-formed, ending in 0 EOF) the twins in
R12 codes, R12 codes all behind the 255 escape, and R13 codes are cut at
every byte k before their end. Each cut is read with `DXF -m cut.dxf` and
must fail with exactly the error line that the layout of its records
predicts (or be accepted, when k falls between two sections), status 2 (0
when accepted), and a standard output that is the first lines of the full
report.

usage: cut_test.py DXF DXF2BIN DRAWING...   prints the first failures of each
drawing and a closing "N passed, N failed" line per drawing.
"""
import concurrent.futures
import difflib
import functools
import os
import subprocess
import sys
import tempfile

SENTINEL = b"AutoCAD Binary DXF"
LEAD_IN = 22
FORMS = [("r12", ["--form", "r12"]), ("r12 escape-all", ["--form", "r12", "--escape-all"]),
         ("r13", ["--form", "r13"])]
SHOWN = 5  # failures shown per drawing

# The binary width of each value class; strings end at a NUL, a chunk has a
# length byte.
WIDTH = {"real": 8, "int16": 2, "int32": 4, "int64": 8, "boolean": 1}
TABLE = [(0, 9, "string"), (10, 59, "real"), (60, 79, "int16"), (90, 99, "int32"),
         (100, 102, "string"), (105, 105, "string"), (110, 149, "real"), (160, 169, "int64"),
         (170, 179, "int16"), (210, 239, "real"), (270, 289, "int16"), (290, 299, "boolean"),
         (300, 309, "string"), (310, 319, "chunk"), (320, 369, "string"), (370, 389, "int16"),
         (390, 399, "string"), (400, 409, "int16"), (410, 419, "string"), (420, 429, "int32"),
         (430, 439, "string"), (440, 459, "int32"), (460, 469, "real"), (470, 481, "string"),
         (1000, 1003, "string"), (1004, 1004, "chunk"), (1005, 1009, "string"),
         (1010, 1059, "real"), (1060, 1070, "int16"), (1071, 1071, "int32")]


def kind_of(code):
    for lo, hi, kind in TABLE:
        if lo <= code <= hi:
            return kind
    raise ValueError(f"group code {code} in a twin")


def records(twin):
    """(start, value start, end, code, value) of each record of a twin."""
    two_byte = twin[LEAD_IN:LEAD_IN + 2] == b"\0\0"
    at = LEAD_IN
    while at < len(twin):
        start = at
        if not two_byte:
            code, at = twin[at], at + 1
        if two_byte or code == 255:
            code, at = int.from_bytes(twin[at:at + 2], "little"), at + 2
        kind, value = kind_of(code), None
        if kind == "string":
            end = twin.index(b"\0", at) + 1
            value = twin[at:end - 1]
        elif kind == "chunk":
            end = at + 1 + twin[at]
        else:
            end = at + WIDTH[kind]
        yield start, at, end, code, value
        at = end


def quote_name(name):
    return b"".join(b"\\x%02X" % c if c < 0x20 or c == 0x7F else bytes([c]) for c in name[:40])


def predict(twin, recs, k):
    """The error line for the twin cut to k bytes, b"" when it is accepted."""
    def line(offset, message):
        return b"cut.dxf: byte %d: %s\n" % (offset, message)
    if k == 0:  # an empty file, which is no binary file
        return b"cut.dxf:0: the file has no section\n"
    if k < len(SENTINEL):
        # Less than the sentinel is no binary file: an ASCII file whose
        # first line is no group code.
        return b"cut.dxf:1: group code is not an integer: '%s'\n" % twin[:k]
    if k < LEAD_IN:
        return line(k, b"the file ends inside the binary lead-in")
    if k == LEAD_IN:
        return line(k, b"the file has no section")
    if k == LEAD_IN + 1 and twin[LEAD_IN] == 0:
        # One of the two bytes that tell the forms apart: read as one-byte
        # codes, a code 0 whose string is cut short.
        return line(LEAD_IN, b"the file ends inside the value of group 0")
    state, seen = "outside", False
    for start, value_at, end, code, value in recs:
        if k == start:
            break
        if k < end:
            if k < value_at:
                return line(start, b"the file ends inside a group code")
            return line(start, b"the file ends inside the value of group %d" % code)
        if state == "outside":
            if (code, value) != (0, b"SECTION"):
                raise ValueError(f"group {code} outside a section at byte {start}")
            state = "after"
        elif state == "after":
            if code != 2:
                raise ValueError(f"group {code} after SECTION at byte {start}")
            state = value
        elif (code, value) == (0, b"ENDSEC"):
            state, seen = "outside", True
    if state == "outside":
        return b"" if seen else line(k, b"the file has no section")
    if state == "after":
        return line(k, b"the file ends after SECTION, before the section name")
    return line(k, b"the file ends inside the %s section" % quote_name(state))


def run(dxf, folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)
    p = subprocess.run([dxf, "-m", name], cwd=folder, stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return p.stdout, p.stderr, p.returncode


def show(b):
    return [repr(l)[2:-1] + "\n" for l in b.split(b"\n")]


def diff(what, expected, got):
    return "".join(difflib.unified_diff(show(expected), show(got), f"expected {what}", f"actual {what}"))


def check_cut(dxf, tmp, twin, report, predicted, k):
    """The problems of the twin cut to k bytes, "" when there are none."""
    # One folder per worker process: cut.dxf is rewritten for each cut.
    out, err, status = run(dxf, os.path.join(tmp, f"cut-{os.getpid()}"), "cut.dxf", twin[:k])
    text = diff("stderr", predicted, err) if err != predicted else ""
    want = 2 if predicted else 0
    if status != want:
        text += f"status: expected {want}, got {status}\n"
    if not report.startswith(out) or out[-1:] not in (b"", b"\n"):
        text += diff("stdout (a prefix of)", report, out)
    return text


def sweep(dxf, dxf2bin, drawing, tmp, pool):
    """The problems found, one text each, and the number of checks made."""
    with open(drawing, "rb") as f:
        report, err, status = run(dxf, os.path.join(tmp, "full"), "full.dxf", f.read())
    if err or status:
        return [f"the drawing itself: status {status}, stderr {err!r}\n"], 1
    report = b"\n".join(l for l in report.split(b"\n") if not l.startswith(b"Comment: "))
    problems, checks = [], 1
    for form, options in FORMS:
        twin_path = os.path.join(tmp, "twin.dxf")
        conv = subprocess.run([dxf2bin] + options + [drawing, twin_path], stdout=subprocess.PIPE)
        checks += 1
        if conv.returncode:
            problems.append(f"{form}: dxf2bin made no twin (status {conv.returncode})\n")
            continue
        with open(twin_path, "rb") as f:
            twin = f.read()
        whole = run(dxf, os.path.join(tmp, "full"), "full.dxf", twin)
        if whole != (report, b"", 0):
            problems.append(f"{form} whole: status {whole[2]}, stderr {whole[1]!r}\n"
                            + diff("stdout", report, whole[0]))
            continue
        try:
            recs = list(records(twin))
            predicted = [predict(twin, recs, k) for k in range(len(twin))]
        except ValueError as e:
            problems.append(f"{form}: not a well-formed drawing: {e}\n")
            continue
        checks += len(twin)
        ks = range(len(twin))
        texts = pool.map(functools.partial(check_cut, dxf, tmp, twin, report), predicted, ks, chunksize=32)
        problems += [f"{form} cut at byte {k}:\n{t}" for k, t in zip(ks, texts) if t]
    return problems, checks


def main():
    dxf, dxf2bin, drawings = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3:]
    bad = False
    # Processes, not threads: starting a child holds the interpreter lock.
    with tempfile.TemporaryDirectory() as tmp, concurrent.futures.ProcessPoolExecutor() as pool:
        for drawing in drawings:
            problems, checks = sweep(dxf, dxf2bin, os.path.abspath(drawing), tmp, pool)
            name = os.path.basename(drawing)
            for p in problems[:SHOWN]:
                sys.stdout.write(f"not ok - {name}: {p}")
            if len(problems) > SHOWN:
                print(f"... and {len(problems) - SHOWN} more failures of {name}")
            print(f"{name}: {checks - len(problems)} passed, {len(problems)} failed")
            bad = bad or bool(problems)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
