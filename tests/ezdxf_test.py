#!/usr/bin/env python3
"""--json against another reader: drawings written by ezdxf in every DXF
version it writes, ASCII and binary, must read back with every value of
the JSON objects equal, bit for bit, to ezdxf's reading of the same file.

usage: ezdxf_test.py DXF   exits 77 (skipped) where ezdxf is not installed;
closes with an "N passed, N failed" line.
"""
import json
import math
import os
import struct
import subprocess
import sys
import tempfile

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed: skipped")
    sys.exit(77)

VERSIONS = ["R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018"]


def bits(v):
    return struct.pack("<d", v)


def same(a, b):
    """Numbers bit for bit (a JSON integer is the double it names), lists
    element by element, objects key by key."""
    if isinstance(a, dict) or isinstance(b, dict):
        return isinstance(a, dict) and isinstance(b, dict) and a.keys() == b.keys() and all(same(a[k], b[k]) for k in a)
    if isinstance(a, (list, tuple)) or isinstance(b, (list, tuple)):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, bool) or isinstance(b, bool):
        return bool(a) == bool(b)
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return bits(float(a)) == bits(float(b))
    return a == b


def drawing(version):
    doc = ezdxf.new(version)
    doc.layers.add("WALLS", color=5, linetype="DASHED" if version != "R12" else "CONTINUOUS")
    msp = doc.modelspace()
    msp.add_line((0.1, 0.2, 0.3), (1 / 3, 2 / 3, 1e-7), dxfattribs={"layer": "WALLS", "color": 1, "ltscale": 2.5})
    msp.add_circle((1e5, -2.5), 0.1 + 0.2, dxfattribs={"thickness": 0.7})
    msp.add_arc((1, 2), 3.25, 10.5, 350.125)
    msp.add_point((5e-324, 1e300, -0.0))
    msp.add_text("Room 1", dxfattribs={"insert": (1, 1), "height": 0.25, "rotation": 45, "width": 0.8,
                                       "oblique": 15, "halign": 2, "valign": 1, "align_point": (3, 1)})
    msp.add_solid([(0, 0), (4, 0), (0, 3), (4, 3)])
    msp.add_trace([(1, 2), (3, 4.125), (5, 6), (7, 8)])
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 0.5), (0, 1, 0.5)])
    msp.add_polyline2d([(0, 0), (1, 1), (2, 0)], dxfattribs={"closed": True, "elevation": (0, 0, 1.5)})
    msp.add_polyline2d([(0, 0, 0.5, 0.25, 0), (3, 1, 0, 0, 0.5), (2, 0, 1, 1, 0)], format="xyseb",
                       dxfattribs={"default_start_width": 0.125, "default_end_width": 2.5})
    msp.add_polyline3d([(0, 0, 0), (1, 1, 1), (2, 0, 2)])
    block = doc.blocks.new("DOOR", base_point=(0.5, 0.25))
    block.add_line((0, 0), (1, 0))
    msp.add_blockref("DOOR", (5, 0), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 90})
    ref = msp.add_blockref("DOOR", (7, 1.5))
    ref.add_attrib("NO", "12", (7.25, 1.75), dxfattribs={"height": 0.35, "rotation": 12.5, "style": "STANDARD"})
    ref.add_attrib("HIDDEN", "x", (1, 2), dxfattribs={"flags": 1})
    dim = msp.add_linear_dim(base=(3, 2), p1=(0, 0), p2=(3, 0), dimstyle="EZDXF")
    dim.render()
    if version != "R12":
        msp.add_lwpolyline([(0, 0, 0.5, 1, 0), (6000, 3000, 0, 0, math.sqrt(2) - 1), (1500, 4000, 0, 0, 0)],
                           format="xyseb", dxfattribs={"closed": True, "const_width": 0.0, "elevation": 2.5})
        msp.add_ellipse((1, 2), major_axis=(3, 0.5), ratio=0.25, start_param=0.5, end_param=4.75)
        msp.add_mtext("{\\fArial|b1;First}\\P\\H2x;line %%d", dxfattribs={"insert": (2, 4), "char_height": 0.5, "width": 12,
                                                  "attachment_point": 5, "rotation": 30})
        msp.add_spline_control_frame([(0, 0), (1, 2.5), (3, 2.5), (4, 0), (6, 1)], degree=3)
        msp.add_xline((1, 1), (0.6, 0.8, 0))
        msp.add_ray((-2, 0), (0, 0, 1))
        msp.add_line((0, 0), (1, 1), dxfattribs={"true_color": 0x123456, "lineweight": 35})
        msp.add_leader([(0, 0), (1, 1.5), (3, 1.5)])
        h = msp.add_hatch(color=2, dxfattribs={"elevation": (0, 0, 0.75)})
        h.paths.add_polyline_path([(0, 0, 0), (10, 0, 0.5), (10, 10, 0), (0, 10, -1 / 3)], is_closed=True, flags=1)
        edges = h.paths.add_edge_path(flags=16)
        edges.add_line((1, 1), (2, 1.1))
        edges.add_arc((2, 2), 1 / 3, 270.5, 90.25, ccw=False)
        edges.add_arc((2, 2), 0.5, 10, 20)
        edges.add_ellipse((2, 3), (1, 0.2), 0.5, 12.5, 180, ccw=False)
        edges.add_spline(control_points=[(2, 4), (1, 5), (0, 4), (1, 1)], knot_values=[0, 0, 0, 0, 1, 1, 1, 1])
        edges.add_spline(fit_points=[(0, 0), (1, 2), (3, 1)], control_points=[(0, 0), (1, 3), (2, 0), (3, 1)],
                         knot_values=[0, 0, 0, 0, 1, 1, 1, 1], weights=[1, 2, 2, 1], start_tangent=(1, 0),
                         end_tangent=(0, 1))
        h = msp.add_hatch()
        h.set_pattern_fill("ANSI32", scale=2.5, angle=15)
        h.paths.add_polyline_path([(0, 0), (5, 0), (5, 5)], is_closed=True)
        h.set_seed_points([(1, 1), (2, 2)])
        if version not in ("R2000",):
            h = msp.add_hatch()
            h.set_gradient((255, 0, 0), (0, 0, 255))
            h.paths.add_polyline_path([(0, 0), (5, 0), (5, 5)], is_closed=True)
    return doc


def point(v):
    return [v[0], v[1], v[2] if len(v) > 2 else 0.0]


def edge(e):
    t = e.type
    if t == 1:
        return {"type": "line", "start": list(e.start), "end": list(e.end)}
    if t in (2, 3):
        out = {"type": "arc" if t == 2 else "ellipse", "center": list(e.center), "start_angle": e.start_angle,
               "end_angle": e.end_angle, "ccw": e.ccw}
        if t == 2:
            out["radius"] = e.radius
        else:
            out.update(major_axis=list(e.major_axis), ratio=e.ratio)
        return out
    out = {"type": "spline", "degree": e.degree, "rational": e.rational, "periodic": e.periodic,
           "knots": list(e.knot_values), "control_points": [list(p) for p in e.control_points],
           "fit_points": [list(p) for p in e.fit_points]}
    if len(e.weights):
        out["weights"] = list(e.weights)
    for key in ("start_tangent", "end_tangent"):
        if getattr(e, key) is not None:
            out[key] = list(getattr(e, key))
    return out


def path(p):
    if p.type == 1:  # a polyline
        return {"flags": p.path_type_flags, "closed": p.is_closed, "vertices": [list(v) for v in p.vertices]}
    return {"flags": p.path_type_flags, "edges": [edge(e) for e in p.edges]}


def as_ezdxf_reads(obj):
    """ezdxf turns a clockwise arc of a hatch into the counter-clockwise one
    (360 - end to 360 - start); --json writes the file's angles."""
    for p in obj.get("paths", []):
        for e in p.get("edges", []):
            if e["type"] in ("arc", "ellipse") and not e["ccw"]:
                e["start_angle"], e["end_angle"] = 360.0 - e["end_angle"], 360.0 - e["start_angle"]
    return obj


def attribute(a):
    d = a.dxf
    out = {"tag": d.tag, "text": d.text, "insert": point(d.insert), "height": d.height, "rotation": d.rotation,
           "invisible": bool(d.flags & 1)}
    if d.hasattr("style"):
        out["style"] = d.style
    return out


# What --json writes of each kind, from ezdxf's reading: key to value.
def expected(e):
    d, t = e.dxf, e.dxftype()
    out = {}
    if t == "LINE":
        out = {"start": point(d.start), "end": point(d.end)}
    elif t == "CIRCLE":
        out = {"center": point(d.center), "radius": d.radius}
    elif t == "ARC":
        out = {"center": point(d.center), "radius": d.radius, "start_angle": d.start_angle, "end_angle": d.end_angle}
    elif t == "POINT":
        out = {"location": point(d.location)}
    elif t == "TEXT":
        out = {"text": d.text, "insert": point(d.insert), "height": d.height, "rotation": d.rotation,
               "halign": d.halign, "valign": d.valign, "width": d.width, "oblique": d.oblique}
        if d.hasattr("align_point"):
            out["align_point"] = point(d.align_point)
    elif t in ("SOLID", "TRACE"):
        out = {f"vtx{i}": point(d.get(f"vtx{i}")) for i in range(4)}
    elif t == "3DFACE":
        out = {"corners": [point(d.get(f"vtx{i}")) for i in range(4)]}
    elif t == "LWPOLYLINE":
        z = d.elevation
        out = {"closed": e.closed,
               "vertices": [{"location": [x, y, z], "start_width": s, "end_width": w, "bulge": b}
                            for x, y, s, w, b in e.get_points("xyseb")]}
    elif t == "ELLIPSE":
        out = {"center": point(d.center), "major_axis": point(d.major_axis), "ratio": d.ratio,
               "start_parameter": d.start_param, "end_parameter": d.end_param}
    elif t == "MTEXT":
        out = {"insert": point(d.insert), "height": d.char_height, "width": d.width,
               "attachment_point": d.attachment_point, "plain_text": e.plain_text()}
        if d.hasattr("rotation"):
            out["rotation"] = d.rotation
    elif t == "SPLINE":
        out = {"degree": d.degree, "closed": e.closed, "knots": list(e.knots),
               "control_points": [point(p) for p in e.control_points], "fit_points": [point(p) for p in e.fit_points]}
        if len(e.weights):
            out["weights"] = list(e.weights)
    elif t in ("XLINE", "RAY"):
        out = {"start": point(d.start), "unit_vector": point(d.unit_vector)}
    elif t == "INSERT":
        out = {"block": d.name, "insert": point(d.insert), "scale": [d.xscale, d.yscale, d.zscale],
               "rotation": d.rotation, "column_count": d.column_count, "row_count": d.row_count,
               "column_spacing": d.column_spacing, "row_spacing": d.row_spacing,
               "attributes": [attribute(a) for a in e.attribs]}
    elif t == "HATCH":
        out = {"pattern_name": d.pattern_name, "solid_fill": d.solid_fill, "elevation": d.elevation[2],
               "paths": [path(p) for p in e.paths]}
        if e.pattern and e.pattern.lines:
            out.update(pattern_angle=d.pattern_angle, pattern_scale=d.pattern_scale,
                       pattern_lines=[{"angle": l.angle, "base_point": list(l.base_point), "offset": list(l.offset),
                                       "dashes": list(l.dash_length_items)} for l in e.pattern.lines])
    elif t == "DIMENSION":
        out = {"block": d.geometry, "defpoint": point(d.defpoint), "text_midpoint": point(d.text_midpoint),
               "dimtype": d.dimtype, "text": d.text}
    elif t == "LEADER":
        out = {"vertices": [point(v) for v in e.vertices], "has_arrowhead": d.has_arrowhead}
    elif t == "POLYLINE":
        # A VERTEX without widths of its own has its POLYLINE's, as DXF
        # programs draw it, where ezdxf's reading gives it 0.
        out = {"flags": d.flags, "closed": e.is_closed, "start_width": d.default_start_width,
               "end_width": d.default_end_width,
               "vertices": [{"location": point(v.dxf.location), "bulge": v.dxf.bulge,
                             "start_width": v.dxf.get("start_width", d.default_start_width),
                             "end_width": v.dxf.get("end_width", d.default_end_width)} for v in e.vertices]}
        if not (d.flags & (8 | 16 | 64)):
            out["elevation"] = d.elevation[2]
    for key in ("handle", "layer", "linetype", "color", "true_color", "lineweight", "ltscale"):
        if d.hasattr(key):
            out[key] = d.get(key)
    if d.hasattr("thickness") and d.thickness != 0:
        out["thickness"] = d.thickness
    return out


def compare(obj, want, where):
    faults = []
    for key, value in want.items():
        if key not in obj:
            faults.append(f"{where}: no {key}, ezdxf has {value!r}")
        elif key == "vertices" and obj["kind"] == "POLYLINE":
            for got, w in zip(obj[key], value):
                faults += [f"{where}: vertex {k} {got.get(k)!r} != {v!r}" for k, v in w.items() if not same(got.get(k), v)]
        elif key == "attributes":
            if len(obj[key]) != len(value):
                faults.append(f"{where}: {len(obj[key])} attributes, ezdxf has {len(value)}")
            for got, w in zip(obj[key], value):
                faults += compare(got, w, f"{where} attribute")
        elif key == "vertices" and isinstance(value[0], dict):
            if len(obj[key]) != len(value):
                faults.append(f"{where}: {len(obj[key])} vertices, ezdxf has {len(value)}")
            for got, w in zip(obj[key], value):
                faults += [f"{where}: vertex {k} {got.get(k)!r} != {v!r}" for k, v in w.items() if not same(got.get(k), v)]
        elif not same(obj[key], value):
            faults.append(f"{where}: {key} {obj[key]!r} != ezdxf's {value!r}")
    return faults


def main():
    dxf = os.path.abspath(sys.argv[1])
    passed = failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        for version in VERSIONS:
            doc = drawing(version)
            for form in ("ascii", "binary"):
                path = os.path.join(tmp, f"{version}-{form}.dxf")
                if form == "ascii":
                    doc.saveas(path)
                else:
                    doc.saveas(path, fmt="bin")
                p = subprocess.run([dxf, "--json", path], capture_output=True)
                faults = []
                if p.returncode != 0:
                    faults.append(f"exit {p.returncode}: {p.stderr.decode(errors='replace')}")
                # -0 stays negative zero only when integers are read as floats.
                objects = [json.loads(line, parse_int=float) for line in p.stdout.decode().splitlines()]
                entities = [o for o in objects if o["kind"].isupper() and "in_block" not in o]
                read = ezdxf.readfile(path)
                theirs = [e for e in read.modelspace() if e.dxftype() not in ("VERTEX", "SEQEND")]
                if len(entities) != len(theirs):
                    faults.append(f"{len(entities)} entities, ezdxf has {len(theirs)}")
                for obj, e in zip(entities, theirs):
                    faults += compare(as_ezdxf_reads(obj), expected(e), f"{version} {form} {e.dxftype()} line/offset {obj.get('line', obj.get('offset'))}")
                layers = {o["name"]: o for o in objects if o["kind"] == "layer"}
                for layer in read.layers:
                    got = layers.get(layer.dxf.name)
                    if got is None or got["color"] != abs(layer.dxf.color) or got["off"] != layer.is_off():
                        faults.append(f"{version} {form}: layer {layer.dxf.name} {got!r}")
                if faults:
                    failed += 1
                    print(f"not ok - {version} {form}")
                    for f in faults[:20]:
                        print("   ", f)
                else:
                    passed += 1
                    print(f"ok - {version} {form}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
