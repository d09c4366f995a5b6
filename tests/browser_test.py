#!/usr/bin/env python3
"""The SVG writer seen in a real browser: small drawings go through
`dxf --svg`, headless Chromium renders each document to a PNG, and the
checks look at the picture's pixels, not at the markup.

  - one horizontal line is dark pixels along one row, and nothing else;
  - a red circle is red pixels on a ring of the expected radius;
  - a block inserted twice shows twice, each copy where its insert puts it,
    at its scale and in its insert's colour (y up: the second one higher);
  - a TEXT is drawn inside the box its height and place give;
  - a capital letter is as high as its TEXT's height (40), in the font the
    document names first;
  - an MTEXT of capitals attached by its middle centre (71 = 5) is centred
    on its point;
  - a style sheet rule on data-layer hides every group of a layer, and
    entities overlap in file order;
  - a solid HATCH with a hole is filled but for the hole, which shows the
    background; a pattern HATCH has its lines inside its boundary, at 45
    degrees and 1 apart, in its colour, and no ink outside it;
  - a circle written as a rational SPLINE is a ring like a CIRCLE's, in a
    view box made from the curve, not from its control points;
  - a wide LWPOLYLINE is a band of its width in drawing units with square
    ends, and a POLYLINE whose width falls from 4 to 0 a wedge;
  - samples/kinds.svg is what `dxf --svg samples/kinds.dxf` writes, and it
    renders in the colours of its layers.

The PNGs are written to the folder named by DXF_BROWSER_ARTEFACTS, which is
kept, or else to a temporary folder that is removed afterwards.

usage: browser_test.py DXF SAMPLES_DIR
"""
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


def render(browser, svg_path, png_path, width, height):
    """Renders the document at the window size given, CSS pixel for pixel."""
    with tempfile.TemporaryDirectory() as profile:
        cmd = [browser, "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--hide-scrollbars",
               "--force-device-scale-factor=1", "--disable-dev-shm-usage", f"--user-data-dir={profile}",
               f"--screenshot={png_path}", f"--window-size={width},{height}"]
        if os.geteuid() == 0:
            cmd.append("--no-sandbox")  # the sandbox refuses to run as root
        cmd.append("file://" + os.path.abspath(svg_path))
        subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    if not os.path.exists(png_path):
        raise AssertionError(f"chromium wrote no {png_path}")
    return read_png(png_path)


def read_png(path):
    """(width, height, rows of (r, g, b) tuples) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise AssertionError(f"{path}: an 8-bit RGB(A) PNG without interlace is expected")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def pixels(image, test):
    _, _, rows = image
    return [(x, y) for y, row in enumerate(rows) for x, p in enumerate(row) if test(p)]


def dark(p):
    return max(p) < 128


def inked(p):
    return min(p) < 224  # anything but the white background


def red(p):
    # Pure red where a stroke covers a whole pixel, pink where it covers
    # part of one.
    return p[0] > 200 and p[1] < 200 and abs(p[1] - p[2]) < 30


def blue(p):
    return p[2] > 180 and p[0] < 90 and p[1] < 90


def green(p):
    return p[1] > 180 and p[0] < 90 and p[2] < 90


def view(svg_path, width, height):
    """The map from world coordinates to pixels of a document's view box
    in a window of the size given, centred and scaled to fit."""
    with open(svg_path) as f:
        text = f.read()
    start = text.index('viewBox="') + 9
    x, y, w, h = map(float, text[start:text.index('"', start)].split())
    scale = min(width / w, height / h)
    left, top = (width - w * scale) / 2, (height - h * scale) / 2
    return lambda wx, wy: (left + (wx - x) * scale, top + (-wy - y) * scale), scale


def box(points):
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return min(xs), min(ys), max(xs), max(ys)


def drawing(*entities, blocks=""):
    """A drawing of the entities given as (code, value) pairs, one list each."""
    def groups(pairs):
        return "".join(f"{c:>3}\n{v}\n" for c, v in pairs)
    text = ""
    if blocks:
        text += groups([(0, "SECTION"), (2, "BLOCKS")]) + blocks + groups([(0, "ENDSEC")])
    text += groups([(0, "SECTION"), (2, "ENTITIES")])
    text += "".join(groups(e) for e in entities)
    return text + groups([(0, "ENDSEC"), (0, "EOF")])


class Run:
    def __init__(self, dxf, browser, work, artefacts):
        self.dxf, self.browser, self.work, self.artefacts = dxf, browser, work, artefacts
        self.failures = []
        self.checks = 0

    def picture(self, name, dxf_text, width, height):
        path = os.path.join(self.work, name + ".dxf")
        with open(path, "w") as f:
            f.write(dxf_text)
        return self.picture_of(name, path, width, height)

    def picture_of(self, name, dxf_path, width, height):
        svg = os.path.join(self.work, name + ".svg")
        with open(svg, "wb") as f:
            p = subprocess.run([self.dxf, "--svg", dxf_path], stdout=f)
        if p.returncode != 0:
            raise AssertionError(f"dxf --svg {dxf_path}: status {p.returncode}")
        return render(self.browser, svg, os.path.join(self.artefacts, name + ".png"), width, height)

    def check(self, name, fn):
        self.checks += 1
        try:
            fn()
            print(f"ok - {name}")
        except AssertionError as e:
            self.failures.append(name)
            print(f"not ok - {name}: {e}")


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def one_line(run):
    # 104 by 4 units (a margin of 2) in a window of 400 by 201: the line
    # lies along the middle of row 100, one pixel wide whatever the scale.
    image = run.picture("line", drawing([(0, "LINE"), (10, 0), (20, 0), (11, 100), (21, 0)]), 400, 201)
    ink = pixels(image, inked)
    rows = {y for _, y in ink}
    expect(rows == {100}, f"ink in rows {sorted(rows)[:10]}, not in row 100 alone")
    xs = sorted(x for x, _ in ink)
    scale = 400 / 104
    expect(abs(xs[0] - 2 * scale) <= 2 and abs(xs[-1] - 102 * scale) <= 2,
           f"the line runs from x={xs[0]} to x={xs[-1]}, not from {2 * scale:.0f} to {102 * scale:.0f}")
    expect(len(xs) >= 0.95 * 100 * scale, f"the line has gaps: {len(xs)} pixels")
    expect(all(dark(image[2][100][x]) for x in range(xs[0] + 2, xs[-1] - 2)), "the line is not dark all along")


def red_circle(run):
    # Radius 10 in a view 20.8 wide (margin 0.4), 301 pixels: 144.7 pixels
    # about the window's middle.
    image = run.picture("circle", drawing([(0, "CIRCLE"), (62, 1), (10, 0), (20, 0), (40, 10)]), 301, 301)
    scale, centre = 301 / 20.8, 150.5
    radius = 10 * scale
    reds = pixels(image, red)
    expect(len(reds) > 2 * math.pi * radius * 0.9, f"only {len(reds)} red pixels")
    off = [(x, y) for x, y in reds if abs(math.hypot(x + 0.5 - centre, y + 0.5 - centre) - radius) > 2]
    expect(not off, f"{len(off)} red pixels off the ring, e.g. {off[:3]}")
    octants = {int((math.atan2(y + 0.5 - centre, x + 0.5 - centre) + math.pi) / (math.pi / 4)) % 8 for x, y in reds}
    expect(octants == set(range(8)), f"the ring is broken: red in octants {sorted(octants)} only")
    others = pixels(image, lambda p: inked(p) and not red(p))
    # Anti-aliasing tints the ring's edge; nothing lies away from it.
    far = [(x, y) for x, y in others if abs(math.hypot(x + 0.5 - centre, y + 0.5 - centre) - radius) > 2]
    expect(not far, f"{len(far)} other pixels away from the ring, e.g. {far[:3]}")


def block_twice(run):
    # A square of 10 filled in its insert's colour (BYBLOCK), inserted at
    # (0,0) in blue and at (30,20) twice the size in green. The view is 52
    # by 42 units (margin 1) in 520 by 420 pixels: 10 pixels a unit.
    square = ("  0\nBLOCK\n  2\nSQUARE\n 10\n0\n 20\n0\n 30\n0\n"
              "  0\nSOLID\n 62\n0\n 10\n0\n 20\n0\n 11\n10\n 21\n0\n 12\n0\n 22\n10\n 13\n10\n 23\n10\n"
              "  0\nENDBLK\n")
    image = run.picture("block", drawing([(0, "INSERT"), (2, "SQUARE"), (62, 5), (10, 0), (20, 0)],
                                         [(0, "INSERT"), (2, "SQUARE"), (62, 3), (10, 30), (20, 20),
                                          (41, 2), (42, 2), (43, 2)], blocks=square), 520, 420)
    blues, greens = pixels(image, blue), pixels(image, green)
    expect(blues and greens, f"{len(blues)} blue and {len(greens)} green pixels: the block does not show twice")
    # World (x, y) is pixel (10 (x + 1), 10 (41 - y)).
    for name, found, want in (("blue", blues, (10, 310, 110, 410)), ("green", greens, (310, 10, 510, 210))):
        got = box(found)
        expect(all(abs(g - w) <= 2 for g, w in zip(got, (want[0], want[1], want[2] - 1, want[3] - 1))),
               f"the {name} square covers {got}, not {want}")
        area = (want[2] - want[0]) * (want[3] - want[1])
        expect(len(found) >= 0.97 * area, f"the {name} square is not filled: {len(found)} of {area} pixels")
    expect(box(greens)[3] < box(blues)[1], "the copy inserted higher up is not drawn higher up")


def text_in_its_box(run):
    # "HHHH" 10 high with its baseline from (0,0), and a dot at (60,20)
    # that stays aside: capitals 10 high, on the baseline, from the
    # insertion point on, each about as wide as high (0.72 of an em of
    # 1.45 heights apart, in Liberation Sans).
    image = run.picture("text", drawing([(0, "TEXT"), (10, 0), (20, 0), (40, 10), (1, "HHHH")],
                                        [(0, "POINT"), (10, 60), (20, 20)]), 600, 300)
    to_pixel, scale = view(os.path.join(run.work, "text.svg"), 600, 300)
    ox, oy = to_pixel(0, 0)
    dot_x, _ = to_pixel(60, 20)
    ink = [(x, y) for x, y in pixels(image, dark) if x < dot_x - 10]
    expect(ink, "no text drawn")
    x0, y0, x1, y1 = box(ink)
    expect(abs(y1 + 1 - oy) <= 2, f"the letters stand on row {y1}, not on the baseline at {oy:.0f}")
    expect(9 * scale <= y1 + 1 - y0 <= 11 * scale,
           f"the letters are {y1 + 1 - y0} pixels high for a height of {10 * scale:.0f}")
    expect(ox <= x0 <= ox + 2 * scale and ox + 30 * scale <= x1 <= ox + 50 * scale,
           f"the letters run from x={x0} to x={x1}, from the insertion point at {ox:.0f}")


def capital_height(run):
    # An "H" 10 high with its baseline from (0,0), and two dots that set the
    # view: -5 to 25 by -5 to 15, with a margin of 0.6, 31.2 by 21.2 units
    # in 624 by 424 pixels, 20 pixels a unit. The font's first family must
    # be there: in another the check says nothing about the font size.
    fonts = subprocess.run(["fc-list", ":family=Liberation Sans"], stdout=subprocess.PIPE, text=True).stdout \
        if shutil.which("fc-list") else "?"
    expect(fonts.strip(), "Liberation Sans is not installed (Debian's fonts-liberation)")
    image = run.picture("capital", drawing([(0, "TEXT"), (10, 0), (20, 0), (40, 10), (1, "H")],
                                           [(0, "POINT"), (10, -5), (20, -5)],
                                           [(0, "POINT"), (10, 25), (20, 15)]), 624, 424)
    to_pixel, scale = view(os.path.join(run.work, "capital.svg"), 624, 424)
    expect(abs(scale - 20) < 1e-9, f"the view is {scale} pixels a unit, not 20")
    ox, oy = to_pixel(0, 0)
    ink = [(x, y) for x, y in pixels(image, dark) if ox - 20 <= x <= ox + 300 and oy - 400 <= y <= oy + 100]
    expect(ink, "no text drawn")
    x0, y0, x1, y1 = box(ink)
    # Rows y0 to y1 hold the ink: the capital stands on the baseline, at
    # pixel row oy, and reaches 10 units, 200 pixels, above it.
    expect(abs(y1 + 1 - oy) <= 1, f"the H stands on row {y1}, not on the baseline at {oy:.0f}")
    expect(abs(y1 + 1 - y0 - 10 * scale) <= 2,
           f"the H is {y1 + 1 - y0} pixels high for a height of {10 * scale:.0f}")


def mtext_middle(run):
    # Two lines of "HH" 10 high, 5/3 of that apart, centred on (0,0), in
    # the same view as the capital's: 10 + 50/3 units from the top of the
    # capitals to the last baseline, their middle on the point.
    image = run.picture("mtext", drawing([(0, "MTEXT"), (10, 0), (20, 0), (40, 10), (71, 5), (1, "HH\\PHH")],
                                         [(0, "POINT"), (10, -25), (20, -25)],
                                         [(0, "POINT"), (10, 35), (20, 15)]), 624, 424)
    to_pixel, scale = view(os.path.join(run.work, "mtext.svg"), 624, 424)
    ox, oy = to_pixel(0, 0)
    ink = [(x, y) for x, y in pixels(image, dark) if abs(x - ox) < 150 and abs(y - oy) < 150]
    expect(ink, "no text drawn")
    x0, y0, x1, y1 = box(ink)
    high = (10 + 50 / 3) * scale
    expect(abs(y1 + 1 - y0 - high) <= 2, f"the lines are {y1 + 1 - y0} pixels high, not {high:.0f}")
    expect(abs((y0 + y1 + 1) / 2 - oy) <= 2, f"the lines' middle is at row {(y0 + y1 + 1) / 2}, not at {oy:.0f}")
    expect(abs((x0 + x1 + 1) / 2 - ox) <= 2, f"the lines' middle is at x={(x0 + x1 + 1) / 2}, not at {ox:.0f}")


def layer_hidden_by_css(run):
    # A red line, a blue one across it, a red one across the blue one: the
    # layer R has two groups, the blue line lies over the first red one and under
    # the second. With g[data-layer="R"] hidden, only blue is left. The view
    # is 10.4 units in 208 pixels, 20 a unit: the lines run along the
    # middles of pixels, each covering its own.
    svg = os.path.join(run.work, "layers.svg")
    dxf_path = os.path.join(run.work, "layers.dxf")
    with open(dxf_path, "w") as f:
        f.write(drawing([(0, "LINE"), (8, "R"), (62, 1), (10, 0), (20, 2.025), (11, 10), (21, 2.025)],
                        [(0, "LINE"), (8, "B"), (62, 5), (10, 5.025), (20, 0), (11, 5.025), (21, 10)],
                        [(0, "LINE"), (8, "R"), (62, 1), (10, 0), (20, 8.025), (11, 10), (21, 8.025)]))
    with open(svg, "wb") as f:
        subprocess.run([run.dxf, "--svg", dxf_path], stdout=f, check=True)
    image = render(run.browser, svg, os.path.join(run.artefacts, "layers.png"), 208, 208)
    to_pixel, _ = view(svg, 208, 208)
    # The crossings: blue over the first red line, red over the blue one.
    for (wx, wy), want, name in (((5.025, 2.025), blue, "blue"), ((5.025, 8.025), red, "red")):
        x, y = to_pixel(wx, wy)
        expect(want(image[2][int(y)][int(x)]), f"the crossing at ({wx}, {wy}) is not {name}: {image[2][int(y)][int(x)]}")
    with open(svg) as f:
        text = f.read()
    head = text.index(">", text.index("<svg")) + 1
    with open(svg, "w") as f:
        f.write(text[:head] + '\n<style>g[data-layer="R"] { display: none; }</style>' + text[head:])
    image = render(run.browser, svg, os.path.join(run.artefacts, "layers-hidden.png"), 208, 208)
    expect(not pixels(image, red), f"{len(pixels(image, red))} red pixels with the layer R hidden")
    expect(len(pixels(image, blue)) > 100, "the blue line is gone too")


def square_path(x, y, size):
    """A HATCH's polyline path of a square, as (code, value) pairs."""
    corners = [(x, y), (x + size, y), (x + size, y + size), (x, y + size)]
    return [(92, 3), (72, 0), (73, 1), (93, 4)] + [p for c in corners for p in ((10, c[0]), (20, c[1]))] + [(97, 0)]


def hatch(paths, fill, pattern=()):
    """A HATCH of the paths given, solid (fill 1) or by its pattern lines."""
    groups = [(0, "HATCH"), (8, "0"), (62, 1), (10, 0), (20, 0), (30, 0), (2, "SOLID" if fill else "USER"),
              (70, fill), (71, 0), (91, len(paths))] + [p for path in paths for p in path] + [(75, 0), (76, 1)]
    if pattern:
        groups += [(52, 0), (41, 1), (77, 0), (78, len(pattern))]
        for angle, base, offset in pattern:
            groups += [(53, angle), (43, base[0]), (44, base[1]), (45, offset[0]), (46, offset[1]), (79, 0)]
    return groups + [(98, 0)]


def hatch_with_hole(run):
    # A red square of 10 with a round hole of radius 3 about its middle, and
    # a dot at (20, 0) that widens the view: 21 by 10 units, a margin of
    # 0.42, in 548 by 280 pixels, 25 a unit.
    hole = [(92, 0), (93, 1), (72, 2), (10, 5), (20, 5), (40, 3), (50, 0), (51, 360), (73, 1), (97, 0)]
    image = run.picture("hatch-hole", drawing(hatch([square_path(0, 0, 10), hole], 1), [(0, "POINT"), (10, 20), (20, 0)]),
                        548, 280)
    to_pixel, scale = view(os.path.join(run.work, "hatch-hole.svg"), 548, 280)
    _, _, rows = image
    x0, y1 = to_pixel(0, 0)
    x1, y0 = to_pixel(10, 10)
    cx, cy = to_pixel(5, 5)
    filled, unfilled, holed, inked_hole = 0, 0, 0, 0
    for y in range(int(y0) + 2, int(y1) - 2):
        for x in range(int(x0) + 2, int(x1) - 2):
            r = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r > 3 * scale + 2:
                filled += 1
                unfilled += not red(rows[y][x])
            elif r < 3 * scale - 2:
                holed += 1
                inked_hole += inked(rows[y][x])
    expect(filled > 0 and unfilled == 0, f"{unfilled} of {filled} pixels of the square are not red")
    expect(holed > 0 and inked_hole == 0, f"{inked_hole} of {holed} pixels of the hole are not the background")


def pattern_hatch(run):
    # A square of 10 hatched by lines at 45 degrees, 1 apart, and a dot at
    # (20, 0) that widens the view (25 pixels a unit, as above): the lines
    # cover the box around the square and are clipped by it.
    pattern = [(45, (0, 0), (-math.sqrt(0.5), math.sqrt(0.5)))]
    image = run.picture("hatch-pattern", drawing(hatch([square_path(0, 0, 10)], 0, pattern),
                                                 [(0, "POINT"), (10, 20), (20, 0)]), 548, 280)
    to_pixel, scale = view(os.path.join(run.work, "hatch-pattern.svg"), 548, 280)
    x0, y1 = to_pixel(0, 0)
    x1, y0 = to_pixel(10, 10)
    dot_x, dot_y = to_pixel(20, 0)
    ink = pixels(image, inked)
    outside = [(x, y) for x, y in ink if not (x0 - 1 <= x <= x1 + 1 and y0 - 1 <= y <= y1 + 1)
               and math.hypot(x - dot_x, y - dot_y) > 4]
    expect(not outside, f"{len(outside)} pixels of ink outside the boundary, e.g. {outside[:3]}")
    # The lines cross the middle row 1 / sin 45 apart: 7 times.
    _, _, rows = image
    row = rows[int((y0 + y1) / 2)]
    runs, was = 0, False
    for x in range(int(x0) + 1, int(x1) - 1):
        now = inked(row[x])
        runs += now and not was
        was = now
    expect(6 <= runs <= 8, f"{runs} lines cross the middle row, not 7")
    red_ink = [p for p in ink if red(image[2][p[1]][p[0]])]
    expect(len(red_ink) > 0.5 * len(ink), "the lines are not drawn in the hatch's colour")


def spline_circle(run):
    # The circle of red_circle as four rational quadratic spans, its
    # control points on the square around it: the same ring in the same
    # view box.
    h = math.sqrt(0.5)
    spline = [(0, "SPLINE"), (62, 1), (70, 0), (71, 2), (72, 12), (73, 9)]
    spline += [(40, k) for k in (0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4)]
    spline += [(41, w) for w in (1, h, 1, h, 1, h, 1, h, 1)]
    for x, y in ((10, 0), (10, 10), (0, 10), (-10, 10), (-10, 0), (-10, -10), (0, -10), (10, -10), (10, 0)):
        spline += [(10, x), (20, y), (30, 0)]
    image = run.picture("spline", drawing(spline), 301, 301)
    scale, centre = 301 / 20.8, 150.5
    radius = 10 * scale
    reds = pixels(image, red)
    expect(len(reds) > 2 * math.pi * radius * 0.9, f"only {len(reds)} red pixels")
    off = [(x, y) for x, y in reds if abs(math.hypot(x + 0.5 - centre, y + 0.5 - centre) - radius) > 2]
    expect(not off, f"{len(off)} red pixels off the ring, e.g. {off[:3]}")
    octants = {int((math.atan2(y + 0.5 - centre, x + 0.5 - centre) + math.pi) / (math.pi / 4)) % 8 for x, y in reds}
    expect(octants == set(range(8)), f"the ring is broken: red in octants {sorted(octants)} only")


def wide_polyline(run):
    # A band 4 wide along y = 0 from x = 0 to 100, and below it a wedge
    # from 4 wide at x = 0 to a point at x = 100 along y = -10.
    band = [(0, "LWPOLYLINE"), (90, 2), (43, 4), (10, 0), (20, 0), (10, 100), (20, 0)]
    wedge = [(0, "POLYLINE"), (66, 1), (0, "VERTEX"), (10, 0), (20, -10), (40, 4), (41, 0),
             (0, "VERTEX"), (10, 100), (20, -10), (0, "SEQEND")]
    image = run.picture("wide", drawing(band, wedge), 600, 200)
    to_pixel, scale = view(os.path.join(run.work, "wide.svg"), 600, 200)
    ink = pixels(image, dark)
    expect(ink, "nothing drawn")
    _, top = to_pixel(0, 2)
    _, bottom = to_pixel(0, -2)
    left, _ = to_pixel(0, 0)
    right, _ = to_pixel(100, 0)
    split = to_pixel(0, -5)[1]
    x0, y0, x1, y1 = box([(x, y) for x, y in ink if y < split])
    expect(abs(y0 - top) <= 1.5 and abs(y1 + 1 - bottom) <= 1.5,
           f"the band covers rows {y0} to {y1}, not {top:.0f} to {bottom:.0f}: 4 units are {4 * scale:.1f} pixels")
    expect(abs(x0 - left) <= 1.5 and abs(x1 + 1 - right) <= 1.5,
           f"the band runs from x={x0} to x={x1}, not from {left:.0f} to {right:.0f} (its ends are square)")
    area = (right - left) * (bottom - top)
    count = len([p for p in ink if p[1] < split])
    expect(count >= 0.95 * area, f"the band is not filled: {count} of {area:.0f} pixels")
    wedge_ink = [(x, y) for x, y in ink if y >= split]
    for at in (0.25, 0.5, 0.75):
        x = round(left + (right - left) * at)
        column = [y for px, y in wedge_ink if px == x]
        want = 4 * (1 - at) * scale
        expect(abs(len(column) - want) <= 2, f"the wedge is {len(column)} pixels high at {at}, not {want:.1f}")


def kinds(run, samples):
    source = os.path.join(samples, "kinds.dxf")
    with open(os.path.join(samples, "kinds.svg"), "rb") as f:
        kept = f.read()
    written = subprocess.run([run.dxf, "--svg", source], stdout=subprocess.PIPE).stdout
    expect(written == kept, "samples/kinds.svg is not what dxf --svg samples/kinds.dxf writes")
    image = run.picture_of("kinds", source, 1040, 690)
    counts = {name: len(pixels(image, test)) for name, test in
              (("red", red), ("green", green), ("blue", blue),
               ("magenta", lambda p: p[0] > 180 and p[2] > 180 and p[1] < 90),
               ("orange", lambda p: p[0] > 200 and 90 < p[1] < 170 and p[2] < 60))}
    missing = [name for name, n in counts.items() if n < 50]
    expect(not missing, f"no {' or '.join(missing)} in the picture ({counts})")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    dxf, samples = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    browser = chromium()
    if not browser:
        # Skipped, not failed, on a machine without a browser; CI has one.
        print("skipped: no chromium (Debian's chromium package)")
        return 77
    keep = os.environ.get("DXF_BROWSER_ARTEFACTS")
    with tempfile.TemporaryDirectory() as work:
        artefacts = keep or work
        os.makedirs(artefacts, exist_ok=True)
        run = Run(dxf, browser, work, artefacts)
        run.check("one horizontal line is one row of dark pixels", lambda: one_line(run))
        run.check("a red circle is a red ring of its radius", lambda: red_circle(run))
        run.check("a block inserted twice shows twice", lambda: block_twice(run))
        run.check("a text lies in its box", lambda: text_in_its_box(run))
        run.check("a capital is as high as its text's height", lambda: capital_height(run))
        run.check("an MTEXT attached by its middle is centred on its point", lambda: mtext_middle(run))
        run.check("entities overlap in file order, and a rule on data-layer hides all of a layer",
                  lambda: layer_hidden_by_css(run))
        run.check("a solid hatch is filled but for its hole", lambda: hatch_with_hole(run))
        run.check("a pattern hatch has its lines inside its boundary", lambda: pattern_hatch(run))
        run.check("a circle written as a spline is a ring", lambda: spline_circle(run))
        run.check("a wide polyline is a band of its width", lambda: wide_polyline(run))
        run.check("samples/kinds.svg is current and shows its colours", lambda: kinds(run, samples))
        if keep:
            print(f"the pictures are in {keep}")
    print(f"{run.checks - len(run.failures)} passed, {len(run.failures)} failed")
    return 1 if run.failures else 0


if __name__ == "__main__":
    sys.exit(main())
