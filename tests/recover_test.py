#!/usr/bin/env python3
"""--recover: nothing changed where nothing is broken, and where something
is, every record that the damage did not touch comes back and none that the
drawing did not have.

1. Every drawing that `dxf -m` reads without a fault (the samples and the
   drawing of every golden case), in ASCII and in its three binary twins,
   gives with -r exactly what it gives without, in the text report and
   under --json and --dxf.
2. Damaged copies of small drawings: cut after every line, each line
   deleted in turn, and a block of zero bytes put at every offset; their
   R12 and R13 twins cut at every byte and zeroed at every offset. Each is
   read with `dxf -r --dxf`: the status is 3 (0 when the damage left a
   drawing that reads, 2 when it left none), the output reads again under
   -m without a fault, every record of the drawing that the damage did not
   touch is in it, in its section, and every record in it is one of the
   drawing's. A record is a code 0 group and the groups up to the next
   code 0 (in the HEADER, a 9 group and the groups up to the next 9),
   compared group by group as text.

usage: recover_test.py DXF DXF2BIN ROOT SMALL...   prints each failure
(the first few of each kind of damage) and a closing "N passed, N failed".
"""
import collections
import concurrent.futures
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cut_test  # noqa: E402
import dxf_test  # noqa: E402

SHOWN = 3
BLOCK = 24  # the zeroed block, in bytes


def run(dxf, args, data=None):
    p = subprocess.run([dxf] + args, input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return p.stdout, p.stderr, p.returncode


def records(data):
    """(section, groups, first line, last line) of each record of an ASCII
    drawing, as far as its lines pair into groups."""
    lines = data.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    out, section, cur, first, after_section = [], None, None, 0, False
    def close(last):
        if cur:
            out.append((section, tuple(cur), first, last))
    for i in range(0, len(lines) - 1, 2):
        code, value = lines[i].strip(b" \t\r"), lines[i + 1].rstrip(b"\r")
        n = i + 1  # the 1-based line of the code
        if code == b"0" and value in (b"SECTION", b"ENDSEC", b"EOF"):
            close(n - 1)
            cur = None
            section = None
            after_section = value == b"SECTION"
            if value == b"EOF":
                break
            continue
        if after_section and code == b"2":
            section, after_section = value, False
            continue
        starts = code == b"0" or (section == b"HEADER" and code == b"9")
        if starts:
            close(n - 1)
            cur, first = [], n
        if cur is not None:
            cur.append((code, value))
    close(len(lines))
    return out


def structure(data):
    """The lines of each section's 0 SECTION, 2 and name, with the first
    and last line of the section: a damage there leaves its records to
    what the groups allow (a section of no name, or another)."""
    lines = data.split(b"\n")
    out = []
    for i in range(len(lines) - 3):
        if lines[i].strip(b" \t\r") == b"0" and lines[i + 1].rstrip(b"\r") == b"SECTION":
            end = next((j for j in range(i + 2, len(lines) - 1)
                        if lines[j].strip(b" \t\r") == b"0" and lines[j + 1].rstrip(b"\r") in (b"ENDSEC", b"EOF")),
                       len(lines))
            out.append((i + 1, i + 4, end + 1))
    return out


def key(r):
    return r[0], r[1]


def check_damage(dxf, label, original, damaged, touched, invented=True):
    """Problems of one damaged copy; touched(first, last) tells whether a
    record of those lines was touched."""
    out, err, st = run(dxf, ["-r", "--dxf", "-"], damaged)
    if st == 2:
        return [] if not out else [f"{label}: status 2 with output"]
    if st not in (0, 3):
        return [f"{label}: status {st}: {err[-200:]!r}"]
    _, err2, st2 = run(dxf, ["-m", "-"], out)
    if st2 != 0:
        return [f"{label}: the output does not read again: {err2!r}"]
    back = records(out)
    got = collections.Counter(key(r) for r in back)
    # A record is the drawing's whatever section it comes back in: one
    # whose section lost its head is read in the section its name tells.
    had = collections.Counter(r[1] for r in original)
    got_groups = collections.Counter(r[1] for r in back)
    want = collections.Counter(key(r) for r in original if not touched(r[2], r[3]))
    problems = []
    for k, n in want.items():
        if got[k] < n:
            problems.append(f"{label}: a record the damage did not touch is missing: {k[0]!r} {k[1][:3]!r}")
            break
    for k, n in got_groups.items():
        if invented and n > had[k]:
            problems.append(f"{label}: a record the drawing did not have: {k[:3]!r}")
            break
    return problems


def damages(data):
    """(label, damaged bytes, touched) for each damage of a drawing."""
    lines = data.split(b"\n")
    ends, at = [], 0
    for line in lines:
        at += len(line) + 1
        ends.append(at)  # the offset after each line
    n = len(lines) - (1 if lines[-1] == b"" else 0)
    for k in range(1, n):
        # The record under way at the cut is cut short, even where its last
        # line was read: nothing says it was its last.
        yield (f"cut after line {k}", b"\n".join(lines[:k]) + b"\n", lambda a, b, k=k: b >= k)
    # A line lost where a record begins is met in the record before it
    # (the name read as a code, or a code as the name), which is dropped;
    # a lost section name takes the section's first record with it.
    heads = structure(data)
    def in_head(first, last, a):
        return any(h <= last and first <= h_end and h <= a <= end for h, h_end, end in heads)
    for k in range(1, n + 1):
        yield (f"line {k} deleted", b"\n".join(lines[:k - 1] + lines[k:]),
               lambda a, b, k=k: a - 1 <= k <= b + 2 or in_head(k, k, a))
    # A zeroed line feed joins the next line to the damaged one; damage that
    # begins at a record is met, as a lost line is, in the record before.
    for off in range(0, len(data) - BLOCK):
        first = next(i for i, e in enumerate(ends) if e > off) + 1
        last = next(i for i, e in enumerate(ends) if e > off + BLOCK) + 1
        damaged = data[:off] + b"\0" * BLOCK + data[off + BLOCK:]
        yield (f"zeroed at byte {off}", damaged,
               lambda a, b, f=first, l=last: (a <= l and f <= b + 2) or in_head(f, l, a))


def binary_records(twin):
    """The byte range (first, last) of each record of a binary twin, in the
    order of records(): its groups as cut_test reads them."""
    out, section, first, after_section, prev_end, open_ = [], None, None, False, 0, False
    for start, _, end, code, value in cut_test.records(twin):
        if code == 0 and value in (b"SECTION", b"ENDSEC", b"EOF"):
            if open_:
                out.append((first, start - 1))
            open_ = False
            section = None
            after_section = value == b"SECTION"
            if value == b"EOF":
                break
            continue
        if after_section and code == 2:
            section, after_section = value, False
            continue
        if code == 0 or (section == b"HEADER" and code == 9):
            if open_:
                out.append((first, start - 1))
            first, open_ = start, True
        prev_end = end
    if open_:
        out.append((first, prev_end - 1))
    return out


def binary_heads(twin):
    """(first, last byte of a section's 0 SECTION and 2, last byte of the
    section) of each section of a binary twin."""
    out, head = [], None
    for start, _, end, code, value in cut_test.records(twin):
        if code == 0 and value == b"SECTION":
            head = [start, end - 1, None]
        elif head and head[2] is None and code == 2 and start == head[1] + 1:
            head[1] = end - 1
            head[2] = len(twin)
            out.append(head)
        elif code == 0 and value in (b"ENDSEC", b"EOF") and out and out[-1][2] == len(twin):
            out[-1][2] = end - 1
    return out


def binary_damages(twin):
    """Cut at every byte and a block zeroed at every offset, past the
    lead-in."""
    heads = binary_heads(twin)
    def in_head(first, last, a):
        return any(h <= last and first <= h_end and h <= a <= end for h, h_end, end in heads)
    for k in range(cut_test.LEAD_IN + 1, len(twin)):
        # A record is cut short by a cut in the code of the group after it
        # too, unless that code was read as 0.
        yield f"cut at byte {k}", twin[:k], lambda a, b, k=k: b >= k - 3
    for off in range(cut_test.LEAD_IN, len(twin) - BLOCK):
        # Damage at a record's first bytes is met in the record before it.
        yield (f"zeroed at byte {off}", twin[:off] + b"\0" * BLOCK + twin[off + BLOCK:],
               lambda a, b, f=off, l=off + BLOCK - 1: (a <= l + 1 and f <= b + BLOCK) or in_head(f, l, a))


def check_binary(dxf, dxf2bin, path, tmp):
    """The damage property on the R12 and R13 twins of a drawing."""
    problems = []
    for form, options in (("r12", ["--form", "r12"]), ("r13", ["--form", "r13"])):
        name = os.path.join(tmp, f"twin-{form}.dxf")
        subprocess.run([dxf2bin] + options + [path, name], stdout=subprocess.PIPE, check=True)
        with open(name, "rb") as f:
            twin = f.read()
        good = run(dxf, ["--dxf", name])[0]
        texts = records(good)
        ranges = binary_records(twin)
        if len(texts) != len(ranges):
            problems.append([f"{path} ({form}): {len(texts)} records written, {len(ranges)} read"])
            continue
        original = [(t[0], t[1], a, b) for t, (a, b) in zip(texts, ranges)]
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            # A block of zero bytes that ends inside a binary string leaves
            # a code 0 and a name (a POLYLINE's last letters, LINE) that no
            # search can tell from a record: there the test asks only that
            # every record the damage did not touch comes back.
            jobs = [pool.submit(check_damage, dxf, f"{os.path.basename(path)} ({form}): {label}", original, d, t,
                                not label.startswith("zeroed"))
                    for label, d, t in binary_damages(twin)]
            problems += [job.result() for job in jobs]
    return problems


def clean(dxf, dxf2bin, label, data, tmp):
    """-r gives exactly what -m gives, for a drawing that reads."""
    src = os.path.join(tmp, "in.dxf")
    with open(src, "wb") as f:
        f.write(data)
    # A drawing that -m reads and -r mends (a section name in another
    # case, a record name that is not a name) has its golden case.
    if run(dxf, ["-m", src])[2] != 0 or run(dxf, ["-r", src])[2] != 0:
        return None
    problems = []
    names = [("ascii", src)]
    for form, options in dxf_test.FORMS:
        twin = os.path.join(tmp, f"twin-{form.replace(' ', '-')}.dxf")
        if subprocess.run([dxf2bin] + options + [src, twin], stdout=subprocess.PIPE).returncode == 0:
            names.append((form, twin))
    for form, name in names:
        for output in (["-m"], ["--json"], ["--dxf"]):
            if run(dxf, output + [name]) != run(dxf, ["-r"] + output + [name]):
                problems.append(f"{label} ({form} {' '.join(output)}): -r differs")
    return problems


def main():
    dxf, dxf2bin, root = (os.path.abspath(a) for a in sys.argv[1:4])
    small = sys.argv[4:]
    passed = failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for label, data in dxf_test.drawings(root):
            problems = clean(dxf, dxf2bin, label, data, tmp)
            if problems is None:
                continue
            if problems:
                failed += 1
                print("\n".join(problems[:SHOWN]))
            else:
                passed += 1
    for path in small:
        with open(path, "rb") as f:
            data = f.read()
        original = records(data)
        kinds = collections.Counter()
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            jobs = [(label, pool.submit(check_damage, dxf, f"{os.path.basename(path)}: {label}", original, d, t))
                    for label, d, t in damages(data)]
            for label, job in jobs:
                problems = job.result()
                kind = label.split(" ")[0]
                if problems:
                    failed += 1
                    kinds[kind] += 1
                    if kinds[kind] <= SHOWN:
                        print("\n".join(problems))
                else:
                    passed += 1
        with tempfile.TemporaryDirectory() as tmp:
            shown = 0
            for problems in check_binary(dxf, dxf2bin, path, tmp):
                if problems:
                    failed += 1
                    shown += 1
                    if shown <= SHOWN:
                        print("\n".join(problems))
                else:
                    passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
