#!/usr/bin/env python3
"""Writes seed corpora for the fuzz targets.

DIR gets the drawing of every golden case and the bundled samples, for
fuzz_run. --modern-twin TDIR gets inputs for fuzz_modern_twin, in its own
layout (see fuzz/fuzz_modern_twin.cpp): hand-made drawings of today's codes
(a whole R2000 drawing, LWPOLYLINE vertex counts right and wrong, a polyface
mesh, extended data of every class, structure faults), and every golden case
and sample whose drawing is a sequence of well-formed groups, converted.

usage: make_corpus.py [DIR] [--modern-twin TDIR]"""
import argparse
import glob
import math
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests"))
import golden  # noqa: E402

# The modern code table, as fuzz_modern_twin.cpp has it: (lo, hi, kind) with
# s string, r real, h 16-bit, l 32-bit, q 64-bit integer, b boolean, x chunk.
TABLE = [(0, 9, "s"), (10, 59, "r"), (60, 79, "h"), (90, 99, "l"), (100, 102, "s"), (105, 105, "s"),
         (110, 149, "r"), (160, 169, "q"), (170, 179, "h"), (210, 239, "r"), (270, 289, "h"),
         (290, 299, "b"), (300, 309, "s"), (310, 319, "x"), (320, 329, "s"), (330, 369, "s"),
         (370, 389, "h"), (390, 399, "s"), (400, 409, "h"), (410, 419, "s"), (420, 429, "l"),
         (430, 439, "s"), (440, 459, "l"), (460, 469, "r"), (470, 479, "s"), (480, 481, "s"),
         (1000, 1003, "s"), (1004, 1004, "x"), (1005, 1009, "s"), (1010, 1059, "r"), (1060, 1070, "h"),
         (1071, 1071, "l")]
RANGES = {"h": (-32768, 32767), "l": (-2**31, 2**31 - 1), "q": (-2**63, 2**63 - 1), "b": (0, 255)}
PACK = {"h": "<h", "l": "<i", "q": "<q", "b": "<B"}
OP_CODE, OP_COMMENT, OP_SECTION, OP_END, OP_LWPOLYLINE, OP_POLYLINE, OP_XDATA = 3, 4, 5, 6, 8, 9, 10


def kind_of(code):
    for lo, hi, kind in TABLE:
        if lo <= code <= hi:
            return kind
    return None


class Seed:
    """The input bytes of fuzz_modern_twin, one operation at a time."""

    def __init__(self, first=None, escape_all=False):
        # A first group of code 0 with the value first, or SECTION/ENTITIES.
        self.b = bytearray([(2 if escape_all else 0) | (first is None)])
        if first is not None:
            self.text(first)

    def text(self, s):
        data = s.encode("latin-1") if isinstance(s, str) else s
        if len(data) > 255 or b"\n" in data or b"\0" in data or data.endswith(b"\r"):
            raise ValueError("no string of the twin target")
        self.b += bytes([0xC0, len(data)]) + data

    def real(self, v):
        k = v * 8 + 96
        if math.isfinite(k) and k == int(k) and 0 <= k < 0xC0 and not (v == 0 and math.copysign(1, v) < 0):
            self.b.append(int(k))
        else:
            self.b += b"\xff" + struct.pack("<d", v)

    def value(self, kind, v):
        if kind == "s":
            self.text(v)
        elif kind == "r":
            self.real(v)
        elif kind == "x":
            if len(v) > 255:
                raise ValueError("chunk too long")
            self.b += bytes([len(v)]) + v
        else:
            self.b += struct.pack(PACK[kind], v)

    def group(self, code, v):
        self.b.append(OP_CODE)
        self.b += struct.pack("<H", code)
        self.value(kind_of(code), v)
        return self

    def groups(self, *pairs):
        for code, v in pairs:
            self.group(code, v)
        return self

    def comment(self, s):
        self.b.append(OP_COMMENT)
        self.text(s)
        return self

    def section(self, name):
        self.b.append(OP_SECTION)
        self.text(name)
        return self

    def endsec(self):
        self.b += bytes([OP_END, 0])
        return self

    def eof(self):
        self.b += bytes([OP_END, 3])
        return self

    def lwpolyline(self, vertices, closed=False, count=None, elevation=None, count_after=False):
        """vertices: (x, y, bulge) each; count: the 90 as written, None for the
        true count; with the head groups 5, 330, 100 and 8."""
        n = len(vertices)
        count = n if count is None else count
        if not 0 <= n < 12 or not -8 <= count - n <= 7:
            raise ValueError("LWPOLYLINE out of the target's reach")
        f = 1 | 8 | (4 if count_after else 2) | (16 if elevation is not None else 0)
        self.b += bytes([OP_LWPOLYLINE, f])
        self.text("2B")
        self.text("1F")
        self.text("WALLS")
        self.b += bytes([n, 0 if count == n else 0xF8 + count - n])
        self.b.append(1 if closed else 0)
        if elevation is not None:
            self.real(elevation)
        for x, y, bulge in vertices:
            self.b.append(1 | (2 if bulge else 0))
            self.real(x)
            self.real(y)
            if bulge:
                self.real(bulge)
        return self

    def polyline(self, flags_index, m, n, vertices, seqend=True):
        """flags_index into 0, 1, 8, 16, 17, 64, 65, 128; vertices: (x, y, z,
        bulge, flags (0, 64, 128, 192), face indices or None)."""
        self.b += bytes([OP_POLYLINE, flags_index, 0, m, n, len(vertices)])
        for x, y, z, bulge, flags, face in vertices:
            self.b.append((1 if bulge else 0) | (flags // 64) << 1 | (8 if face else 0))
            for v in (x, y, z):
                self.real(v)
            if bulge:
                self.real(bulge)
            if face:
                self.b += struct.pack("<4b", *face)
        self.b.append(1 if seqend else 0)
        return self

    def xdata(self, app, rows):
        """rows: (index among the six extended-data rows, code offset, value)."""
        if len(rows) >= 8:
            raise ValueError("at most seven groups of extended data")
        self.b.append(OP_XDATA)
        self.text(app)
        self.b.append(len(rows))
        for row, offset, v in rows:
            self.b += bytes([row, offset])
            self.value(TABLE[len(TABLE) - 6 + row][2], v)
        return self


def entity(s, kind, handle, marker, *values):
    s.group(0, kind).groups((5, handle), (330, "1F"), (100, "AcDbEntity"), (8, "0"), (100, marker))
    return s.groups(*values)


def r2000(escape_all=False):
    s = Seed("SECTION", escape_all)
    s.group(2, "HEADER").groups((9, "$ACADVER"), (1, "AC1015"), (9, "$INSUNITS"), (70, 4),
                                (9, "$LWDISPLAY"), (290, 0), (9, "$HANDSEED"), (5, "FFFF")).endsec()
    s.section("TABLES").groups((0, "TABLE"), (2, "LAYER"), (5, "2"), (330, "0"), (100, "AcDbSymbolTable"),
                               (70, 1), (0, "LAYER"), (5, "10"), (330, "2"), (100, "AcDbSymbolTableRecord"),
                               (100, "AcDbLayerTableRecord"), (2, "WALLS"), (70, 0), (62, 7),
                               (6, "CONTINUOUS"), (370, -3), (390, "F"), (0, "ENDTAB")).endsec()
    s.section("BLOCKS").groups((0, "BLOCK"), (5, "20"), (330, "1F"), (100, "AcDbEntity"), (8, "0"),
                               (100, "AcDbBlockBegin"), (2, "*Model_Space"), (70, 0), (10, 0.0), (20, 0.0),
                               (30, 0.0), (0, "LINE"), (8, "0"), (10, 1.0), (20, 2.0), (30, 0.0), (11, 3.0),
                               (21, 4.0), (31, 0.0), (0, "ENDBLK"), (5, "21"), (100, "AcDbBlockEnd")).endsec()
    s.section("ENTITIES")
    entity(s, "LINE", "30", "AcDbLine", (10, 1.5), (20, -2.25), (30, 0.0), (11, 1234.56789), (21, 0.1), (31, 1e-7))
    s.xdata("DXF_GEN", [(0, 0, "note"), (3, 30, 2.5), (4, 10, 7), (5, 0, 70000), (1, 0, b"\x01\xfe"),
                        (2, 0, "3F")])
    s.comment("a comment inside the ENTITIES section")
    entity(s, "CIRCLE", "31", "AcDbCircle", (10, 5.0), (20, 5.0), (30, 0.0), (40, 2.5), (39, 1.0),
           (210, 0.0), (220, 0.0), (230, -1.0))
    entity(s, "ARC", "32", "AcDbCircle", (10, 0.0), (20, 0.0), (30, 0.0), (40, 1.0), (100, "AcDbArc"),
           (50, 0.0), (51, 90.0))
    entity(s, "TEXT", "33", "AcDbText", (10, 1.0), (20, 1.0), (30, 0.0), (40, 2.5), (1, 'tag "A"\\1'),
           (50, 45.0), (100, "AcDbText"))
    entity(s, "POINT", "34", "AcDbPoint", (10, -0.0), (20, 3.0), (30, 4.0), (370, 25), (420, 16711680))
    entity(s, "3DFACE", "35", "AcDbFace", (10, 0.0), (20, 0.0), (30, 0.0), (11, 1.0), (21, 0.0), (31, 0.0),
           (12, 1.0), (22, 1.0), (32, 0.0), (13, 0.0), (23, 1.0), (33, 0.0), (70, 5))
    s.lwpolyline([(0.0, 0.0, 0.0), (10.0, 0.0, 0.5), (10.0, 5.0, -1.0), (0.0, 5.0, 0.0)], closed=True,
                 elevation=2.0)
    s.polyline(1, 0, 0, [(0.0, 0.0, 0.0, 0.25, 0, None), (1.0, 1.0, 0.0, 0.0, 0, None)])
    s.polyline(5, 4, 1, [(0.0, 0.0, 0.0, 0.0, 192, None), (1.0, 0.0, 0.0, 0.0, 192, None),
                         (1.0, 1.0, 0.0, 0.0, 192, None), (0.0, 1.0, 1.0, 0.0, 192, None),
                         (0.0, 0.0, 0.0, 0.0, 128, (1, 2, -3, 4))])
    entity(s, "HATCH", "36", "AcDbHatch", (10, 0.0), (20, 0.0), (30, 0.0), (2, "SOLID"), (70, 1), (91, 0),
           (160, 2**40), (310, bytes(range(32))))
    s.endsec()
    s.section("OBJECTS").groups((0, "DICTIONARY"), (5, "C"), (330, "0"), (100, "AcDbDictionary"), (281, 1),
                                (3, "ACAD_GROUP"), (350, "D"), (0, "XRECORD"), (5, "D"), (102, "{ACAD_REACTORS"),
                                (330, "C"), (102, "}"), (100, "AcDbXrecord"), (280, 1), (290, 1),
                                (1071, 5), (160, -1), (310, b"\x00\xff")).endsec()
    return s.eof()


def hand_made():
    seeds = {"r2000": r2000(), "r2000-escaped": r2000(escape_all=True)}
    s = Seed()
    seeds["lwpolyline-count-wrong"] = s.lwpolyline([(1.0, 2.0, 0.0), (3.0, 4.0, 0.0)], count=3).endsec().eof()
    s = Seed()
    seeds["lwpolyline-count-last"] = s.lwpolyline([(1.0, 2.0, 0.5)], count=1, count_after=True).endsec().eof()
    s = Seed()
    seeds["lwpolyline-20-first"] = s.groups((0, "LWPOLYLINE"), (90, 1), (20, 1.0), (10, 1.0)).endsec().eof()
    s = Seed()
    seeds["polyface"] = s.polyline(5, 3, 2, [(0.0, 0.0, 0.0, 0.0, 192, None), (1.0, 0.0, 0.0, 0.0, 192, None),
                                             (1.0, 1.0, 0.0, 0.0, 192, None),
                                             (0.0, 0.0, 0.0, 0.0, 128, (1, -2, 3, 0)),
                                             (0.0, 0.0, 0.0, 0.0, 128, (0, 0, 0, 0))]).endsec().eof()
    s = Seed()
    seeds["mesh-then-lwpolyline"] = s.polyline(3, 2, 2, [(0.0, 0.0, 0.0, 0.0, 64, None)] * 4, seqend=False) \
        .lwpolyline([(5.0, 5.0, 0.0)]).endsec().eof()
    s = Seed("SECTION")
    seeds["sections-misplaced"] = s.group(2, "HEADER").section("TABLES").endsec().endsec()
    s = Seed("EOF")
    seeds["eof-first"] = s.comment("after EOF").section("ENTITIES").endsec()
    s = Seed("SECTION")
    seeds["section-without-name"] = s.group(8, "0").group(2, "ENTITIES").endsec().eof()
    s = Seed("SECTION")
    seeds["entities-begin-with-5"] = s.group(2, "ENTITIES").group(5, "1F").group(0, "LINE").endsec().eof()
    s = Seed("LINE")
    seeds["group-outside-section"] = s.group(10, 1.0).section("ENTITIES").endsec().eof()
    s = Seed("")
    seeds["empty-first-name"] = s.comment("between").section("ENTITIES").group(0, "").endsec()
    s = Seed()
    seeds["cut-inside-section"] = s.group(0, "POINT").comment("the end").group(10, 1.0)
    s = Seed("SECTION")
    seeds["xdata-in-header"] = s.group(2, "HEADER").xdata("ACAD", [(0, 2, "{"), (3, 0, 1e300), (5, 0, -1)]) \
        .endsec().section("entities").endsec().section("ENTITIES").group(0, "line").endsec().eof()
    return {name: bytes(seed.b) for name, seed in seeds.items()}


def groups_of(drawing):
    """The (code, value) groups of an ASCII drawing, or None when it is not a
    sequence of well-formed groups of the modern table."""
    if drawing.startswith(b"AutoCAD Binary DXF"):
        return None
    lines = drawing.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    lines = [line[:-1] if line.endswith(b"\r") else line for line in lines]
    if len(lines) % 2:
        return None
    out = []
    try:
        for i in range(0, len(lines), 2):
            code, text = int(lines[i]), lines[i + 1]
            if code == 999:
                out.append((999, text))
                continue
            kind = kind_of(code)
            if kind is None or b"\0" in text:
                return None
            if kind == "s":
                v = text
            elif kind == "r":
                v = float(text)
                if not math.isfinite(v):
                    return None
            elif kind == "x":
                v = bytes.fromhex(text.decode("ascii"))
            else:
                v = int(text)
                if not RANGES[kind][0] <= v <= RANGES[kind][1]:
                    return None
            out.append((code, v))
    except ValueError:
        return None
    return out


def converted(drawing):
    """The twin target's input for a drawing, or None."""
    groups = groups_of(drawing)
    if not groups:
        return None
    # The target always begins with a code 0 group; comments before it go.
    while groups and groups[0][0] == 999:
        groups.pop(0)
    if not groups or groups[0][0] != 0:
        return None
    try:
        s = Seed(groups[0][1])
        for code, v in groups[1:]:
            if code == 999:
                s.comment(v)
            else:
                s.group(code, v)
    except ValueError:
        return None
    return bytes(s.b)


def main():
    ap = argparse.ArgumentParser(description="Writes seed corpora for the fuzz targets.")
    ap.add_argument("dir", nargs="?", help="seeds for fuzz_run: golden drawings and samples")
    ap.add_argument("--modern-twin", metavar="TDIR", help="seeds for fuzz_modern_twin")
    args = ap.parse_args()
    if not args.dir and not args.modern_twin:
        ap.error("name DIR, --modern-twin TDIR or both")

    drawings = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "golden", "*.t"))):
        case = golden.parse(path)
        if "in" in case:
            drawings[os.path.splitext(os.path.basename(path))[0]] = case["in"]
    for path in sorted(glob.glob(os.path.join(ROOT, "samples", "*.dxf"))):
        with open(path, "rb") as f:
            drawings["sample-" + os.path.splitext(os.path.basename(path))[0]] = f.read()

    if args.dir:
        os.makedirs(args.dir, exist_ok=True)
        for name, data in drawings.items():
            with open(os.path.join(args.dir, name + ".dxf"), "wb") as f:
                f.write(data)
        print(f"{len(drawings)} seeds in {args.dir}")
    if args.modern_twin:
        os.makedirs(args.modern_twin, exist_ok=True)
        seeds = hand_made()
        for name, data in drawings.items():
            seed = converted(data)
            if seed is not None:
                seeds["from-" + name] = seed
        for name, data in seeds.items():
            with open(os.path.join(args.modern_twin, name), "wb") as f:
                f.write(data)
        print(f"{len(seeds)} seeds in {args.modern_twin}")


if __name__ == "__main__":
    main()
