#!/usr/bin/python3
"""The picture of real drawings against a reference reader: every DXF file
under the folders given is drawn by `dxf --svg` (rasterised by headless
Chromium, one browser per worker driven through its DevTools pipe) and by
ezdxf's drawing add-on (matplotlib), both on the pixels of the SVG's view
box at the same size, every colour made black on white and every line one
pixel wide (ezdxf's lineweights off). Two renders are pixel-equivalent when
at least 99% of each one's ink pixels lie within 2 px of the other's ink
(ink: a pixel darker than 3/4 white); what ezdxf draws outside the view box
is not seen.

Prints the share of pixel-equivalent drawings, then each drawing that is
not, with the share of our ink near ezdxf's and of ezdxf's ink near ours.
Drawings that `dxf -m` refuses are skipped; those that `dxf --svg` or ezdxf
cannot draw, or that take longer than --timeout, are counted apart and
listed. --pictures DIR writes for every drawing that is not equivalent a PNG
of three panels: ours, ezdxf's, and both over each other (ink of ours alone
red, of ezdxf's alone blue, of both black). --explain tells for each one
which known difference of ours, imitated in ezdxf's render, makes the two
equivalent: HATCH not drawn, SPLINE along its control polygon, widths
ignored, LEADER not drawn, line types drawn solid, DEFPOINTS shown, text one
em of its height; failing those, text left out of both ("text"); else all of
them at once ("all"), else "none".

Run with the system's Python, where Debian's python3-ezdxf, python3-numpy,
python3-matplotlib and chromium live:

usage: bench/pictures.py [--dxf BUILD/dxf] [--size 1000] [--jobs 6] [--timeout 30]
                         [--pictures DIR] [--explain] [--out FILE] FOLDER...
"""
import argparse
import base64
import io
import json
import logging
import multiprocessing
import multiprocessing.util
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import numpy as np

try:
    import ezdxf
    from ezdxf import recover
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.config import Configuration, LinePolicy
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    from ezdxf.addons.drawing.properties import LayoutProperties
    from matplotlib.backends.backend_agg import FigureCanvasAgg
    from matplotlib.figure import Figure
    from PIL import Image
except ImportError as e:
    sys.exit(f"{e}: run with /usr/bin/python3 and Debian's python3-ezdxf and python3-matplotlib")

INK = 192          # a pixel is ink when its mean channel is below this
NEAR = 2           # pixels
SHARE = 0.99       # of each render's ink that must lie near the other's


# --- Chromium, driven through its DevTools pipe (fds 3 and 4) -------------

class Browser:
    """One headless Chromium, reused for every picture of a worker."""

    def __init__(self, path):
        self.path = path
        self.proc = None
        self.start()

    def start(self):
        self.profile = tempfile.mkdtemp(prefix="pictures-chromium-")
        to_child, self.to_browser = os.pipe()
        self.from_browser, from_child = os.pipe()

        def fds():
            os.dup2(to_child, 3)
            os.dup2(from_child, 4)

        cmd = [self.path, "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync", "--hide-scrollbars", "--mute-audio",
               "--force-device-scale-factor=1", "--disable-dev-shm-usage", "--remote-debugging-pipe",
               f"--user-data-dir={self.profile}"]
        if os.geteuid() == 0:
            cmd.append("--no-sandbox")  # the sandbox refuses to run as root
        cmd.append("about:blank")
        self.proc = subprocess.Popen(cmd, preexec_fn=fds, pass_fds=(3, 4), start_new_session=True,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(to_child)
        os.close(from_child)
        self.buffer, self.next_id = b"", 0
        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.call("Page.enable", session=True)

    def stop(self):
        if self.proc and self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.proc.wait()
        for fd in (self.to_browser, self.from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)
        self.proc = None

    def restart(self):
        self.stop()
        self.start()

    def message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise TimeoutError("chromium does not answer")
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise RuntimeError("chromium has ended")
            self.buffer += chunk
        line, _, self.buffer = self.buffer.partition(b"\0")
        return json.loads(line)

    def send(self, method, params=None, session=False):
        self.next_id += 1
        msg = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            msg["sessionId"] = self.session
        data = json.dumps(msg).encode() + b"\0"
        while data:
            data = data[os.write(self.to_browser, data):]
        return self.next_id

    def call(self, method, params=None, session=False, timeout=60):
        want, deadline = self.send(method, params, session), time.monotonic() + timeout
        while True:
            msg = self.message(deadline)
            if msg.get("id") == want:
                if "error" in msg:
                    raise RuntimeError(f"{method}: {msg['error']}")
                return msg.get("result", {})

    def screenshot(self, svg_path, width, height, timeout=60):
        """The document at a window of width by height, CSS pixel for pixel."""
        self.call("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False}, True)
        deadline = time.monotonic() + timeout
        want = self.send("Page.navigate", {"url": "file://" + os.path.abspath(svg_path)}, True)
        navigated = loaded = False
        while not (navigated and loaded):
            msg = self.message(deadline)
            if msg.get("id") == want:
                if "error" in msg or msg.get("result", {}).get("errorText"):
                    raise RuntimeError(f"navigate: {msg}")
                navigated = True
            elif msg.get("method") == "Page.loadEventFired":
                loaded = True
        shot = self.call("Page.captureScreenshot", {"format": "png"}, True, timeout)
        return Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")


# --- the two renders --------------------------------------------------------

VIEWBOX = re.compile(rb'viewBox="([^"]*)"')
COLOUR = re.compile(rb"#[0-9A-Fa-f]{6}\b")


def window(view, size):
    """The window's pixel size for a view box: its long side `size`."""
    _, _, w, h = view
    if w <= 0 or h <= 0:
        return size, size
    if w >= h:
        return size, max(16, round(size * h / w))
    return max(16, round(size * w / h)), size


def black_ink(svg):
    """The SVG with every colour black but its background rect's."""
    at = svg.find(b"<rect")
    end = svg.find(b"/>", at) + 2 if at >= 0 else 0
    return svg[:end] + COLOUR.sub(b"#000000", svg[end:])


class Black(Frontend):
    def override_properties(self, entity, properties):
        properties.color = "#000000"


class Timeout(Exception):
    pass


def on_alarm(signum, frame):
    raise Timeout()


def ezdxf_render(doc, view, width, height, config, filter_func=None):
    """ezdxf's picture of the model space on the pixels of the SVG's view box
    in a window of width by height, centred and scaled to fit as a browser
    shows the SVG."""
    x, y, w, h = view
    dpi = 100
    # A hair over the size: the canvas rounds the pixels down.
    fig = Figure(figsize=((width + 0.01) / dpi, (height + 0.01) / dpi), dpi=dpi, facecolor="white")
    canvas = FigureCanvasAgg(fig)
    ax = fig.add_axes((0, 0, 1, 1))
    ctx = RenderContext(doc)
    msp = doc.modelspace()
    props = LayoutProperties.from_layout(msp)
    props.set_colors("#ffffff")
    Black(ctx, MatplotlibBackend(ax, adjust_figure=False), config).draw_layout(
        msp, finalize=True, filter_func=filter_func, layout_properties=props)
    scale = min(width / w, height / h) if w > 0 and h > 0 else 1.0
    cx, cy = x + w / 2, -(y + h / 2)  # the SVG's y runs down
    ax.set_aspect("auto")
    ax.set_xlim(cx - width / scale / 2, cx + width / scale / 2)
    ax.set_ylim(cy - height / scale / 2, cy + height / scale / 2)
    ax.set_facecolor("white")
    canvas.draw()
    return np.asarray(canvas.buffer_rgba())[:, :, :3].copy()


def ink(rgb):
    return rgb.astype(np.uint16).sum(axis=2) < 3 * INK


DISK = [(dx, dy) for dx in range(-NEAR, NEAR + 1) for dy in range(-NEAR, NEAR + 1) if dx * dx + dy * dy <= NEAR * NEAR]


def dilate(mask):
    h, w = mask.shape
    pad = np.zeros((h + 2 * NEAR, w + 2 * NEAR), dtype=bool)
    pad[NEAR:NEAR + h, NEAR:NEAR + w] = mask
    out = np.zeros_like(mask)
    for dx, dy in DISK:
        out |= pad[NEAR + dy:NEAR + dy + h, NEAR + dx:NEAR + dx + w]
    return out


def near_share(a, b_near):
    """The share of a's ink within NEAR pixels of b's (1 when a has none)."""
    n = int(a.sum())
    return 1.0 if n == 0 else float((a & b_near).sum()) / n


def compare(ours_rgb, theirs_rgb):
    a, b = ink(ours_rgb), ink(theirs_rgb)
    return near_share(a, dilate(b)), near_share(b, dilate(a)), int(a.sum()), int(b.sum())


def equivalent(s_ours, s_theirs):
    return s_ours >= SHARE and s_theirs >= SHARE


def panels(ours_rgb, theirs_rgb, path):
    a, b = ink(ours_rgb), ink(theirs_rgb)
    both = np.full(ours_rgb.shape, 255, dtype=np.uint8)
    both[a & ~b] = (230, 0, 0)
    both[b & ~a] = (0, 80, 255)
    both[a & b] = (0, 0, 0)
    h, w, _ = ours_rgb.shape
    gap = np.full((h, 6, 3), 160, dtype=np.uint8)
    Image.fromarray(np.hstack([ours_rgb, gap, theirs_rgb, gap, both])).save(path)


# --- what --explain imitates in ezdxf's render -------------------------------

def imitate_hatch(doc):
    return {"filter_func": lambda e: e.dxftype() not in ("HATCH", "MPOLYGON")}


def imitate_leader(doc):
    return {"filter_func": lambda e: e.dxftype() != "LEADER"}


def imitate_solid_lines(doc):
    return {"config_changes": {"line_policy": LinePolicy.SOLID}}


def imitate_defpoints(doc):
    return {"config_changes": {"show_defpoints": True}}


def all_entities(doc):
    # The block records hold the model and paper spaces too: each entity once.
    for block in doc.blocks:
        yield from block


def imitate_text_size(doc):
    # One em of the height: the capital letters about 0.72 of it.
    for e in all_entities(doc):
        kind = e.dxftype()
        if kind in ("TEXT", "ATTRIB", "ATTDEF") and e.dxf.hasattr("height"):
            e.dxf.height *= 0.72
        elif kind == "MTEXT" and e.dxf.hasattr("char_height"):
            e.dxf.char_height *= 0.72
        elif kind == "INSERT":
            for attrib in e.attribs:
                if attrib.dxf.hasattr("height"):
                    attrib.dxf.height *= 0.72
    return {}


def imitate_widths(doc):
    for e in all_entities(doc):
        kind = e.dxftype()
        if kind == "LWPOLYLINE":
            e.dxf.const_width = 0
            with e.points("xyseb") as points:
                for i, (x, y, _, _, b) in enumerate(points):
                    points[i] = (x, y, 0, 0, b)
        elif kind == "POLYLINE":
            e.dxf.default_start_width = e.dxf.default_end_width = 0
            for v in e.vertices:
                v.dxf.start_width = v.dxf.end_width = 0
    return {}


def imitate_spline(doc):
    # Straight lines through the fit points, else along the control polygon.
    for layout in doc.blocks:
        for e in [e for e in layout if e.dxftype() == "SPLINE"]:
            points = list(e.fit_points) or list(e.control_points)
            if len(points) >= 2:
                layout.add_polyline3d(points, close=e.closed, dxfattribs={"layer": e.dxf.layer, "color": 7})
            layout.delete_entity(e)
    return {}


def without_text(doc):
    # Text drawn by neither: what remains tells whether text is all there is.
    for layout in doc.blocks:
        for e in [e for e in layout if e.dxftype() in ("TEXT", "MTEXT", "ATTDEF")]:
            layout.delete_entity(e)
        for e in layout:
            if e.dxftype() == "INSERT":
                for attrib in list(e.attribs):
                    e.attribs.remove(attrib)
    return {}


IMITATIONS = [("hatch", imitate_hatch), ("spline", imitate_spline), ("widths", imitate_widths),
              ("leader", imitate_leader), ("line types", imitate_solid_lines), ("defpoints", imitate_defpoints),
              ("text size", imitate_text_size)]
TEXT = re.compile(rb"<text\b[^>]*?(/>|>.*?</text>)", re.S)


# --- one drawing -------------------------------------------------------------

STATE = {}


def start_worker(dxf, browser, size, timeout, pictures, explain):
    logging.disable(logging.CRITICAL)
    signal.signal(signal.SIGALRM, on_alarm)
    work = tempfile.mkdtemp(prefix="pictures-")
    STATE.update(dxf=dxf, size=size, timeout=timeout, pictures=pictures, explain=explain, work=work,
                 browser=Browser(browser))
    multiprocessing.util.Finalize(None, stop_worker, exitpriority=10)


def stop_worker():
    if "browser" in STATE:
        STATE["browser"].stop()
    shutil.rmtree(STATE.get("work", ""), ignore_errors=True)


def read_doc(path):
    try:
        return ezdxf.readfile(path)
    except Exception:
        doc, _ = recover.readfile(path)
        return doc


def limited(fn, *args, **kwargs):
    signal.setitimer(signal.ITIMER_REAL, STATE["timeout"])
    try:
        return fn(*args, **kwargs)
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)


def ezdxf_picture(path, view, width, height, imitate=None):
    doc = read_doc(path)
    config = Configuration.defaults().with_changes(lineweight_scaling=0.0)
    filter_func = None
    if imitate:
        extra = imitate(doc)
        filter_func = extra.get("filter_func")
        config = config.with_changes(**extra.get("config_changes", {}))
    return ezdxf_render(doc, view, width, height, config, filter_func)


def one(path):
    """(path, outcome, details): outcome is one of skipped, dxf failed,
    ezdxf failed, timeout, equivalent, different."""
    dxf, work = STATE["dxf"], STATE["work"]
    try:
        if subprocess.run([dxf, "-m", path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          timeout=STATE["timeout"]).returncode != 0:
            return path, "skipped", "dxf -m refuses it"
        p = subprocess.run([dxf, "--svg", path], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           timeout=STATE["timeout"])
    except subprocess.TimeoutExpired:
        return path, "timeout", "dxf"
    m = VIEWBOX.search(p.stdout)
    if p.returncode != 0 or not m:
        return path, "dxf failed", p.stderr.decode("latin-1").strip()[:200] or f"status {p.returncode}"
    view = tuple(float(v) for v in m.group(1).split())
    width, height = window(view, STATE["size"])
    svg = os.path.join(work, "picture.svg")
    black = black_ink(p.stdout)
    with open(svg, "wb") as f:
        f.write(black)
    browser = STATE["browser"]
    try:
        ours = np.asarray(browser.screenshot(svg, width, height, STATE["timeout"]))
    except (TimeoutError, RuntimeError, OSError) as e:
        browser.restart()
        return path, "dxf failed", f"chromium: {e}"
    try:
        theirs = limited(ezdxf_picture, path, view, width, height)
    except Timeout:
        return path, "timeout", "ezdxf"
    except Exception as e:
        return path, "ezdxf failed", f"{type(e).__name__}: {e}"[:200]
    s_ours, s_theirs, n_ours, n_theirs = compare(ours, theirs)
    details = {"ours": s_ours, "ezdxf": s_theirs, "ink": (n_ours, n_theirs), "size": (width, height)}
    if equivalent(s_ours, s_theirs):
        return path, "equivalent", details
    if STATE["pictures"]:
        panels(ours, theirs, os.path.join(STATE["pictures"], picture_name(path)))
    if STATE["explain"]:
        details["explained"] = explain(path, view, width, height, ours, black)
    return path, "different", details


def explain(path, view, width, height, ours, svg):
    """The known differences that make the two equivalent when imitated in
    ezdxf's render, one at a time; then text left out of both ("text"); else
    all of it at once ("all"); else "none" with the shares that remain."""
    def attempt(ours, imitate):
        try:
            theirs = limited(ezdxf_picture, path, view, width, height, imitate)
        except Exception:
            return None
        return compare(ours, theirs)[:2]

    found = [name for name, imitate in IMITATIONS if equivalent(*(attempt(ours, imitate) or (0, 0)))]
    if found:
        return found
    bare = os.path.join(STATE["work"], "bare.svg")
    with open(bare, "wb") as f:
        f.write(TEXT.sub(b"", svg))
    try:
        ours_bare = np.asarray(STATE["browser"].screenshot(bare, width, height, STATE["timeout"]))
    except (TimeoutError, RuntimeError, OSError):
        STATE["browser"].restart()
        return ["none"]
    if equivalent(*(attempt(ours_bare, without_text) or (0, 0))):
        return ["text"]

    def every(doc):
        filters, changes = [], {}
        for _, imitate in IMITATIONS[:-1] + [("", without_text)]:
            extra = imitate(doc)
            if "filter_func" in extra:
                filters.append(extra["filter_func"])
            changes.update(extra.get("config_changes", {}))
        return {"filter_func": lambda e: all(f(e) for f in filters), "config_changes": changes}
    s = attempt(ours_bare, every)
    if s and equivalent(*s):
        return ["all"]
    return ["none" + (f" (all, without text: {s[0]:.3f} {s[1]:.3f})" if s else "")]


def picture_name(path):
    return re.sub(r"[^A-Za-z0-9._-]+", "_", path.strip("/")) + ".png"


# --- the run -----------------------------------------------------------------

def drawings(folders):
    found = []
    for folder in folders:
        if os.path.isfile(folder):
            found.append(folder)
            continue
        for root, _, files in os.walk(folder):
            found += [os.path.join(root, f) for f in files if f.lower().endswith(".dxf")]
    return sorted(found)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("folders", nargs="+", metavar="FOLDER")
    ap.add_argument("--dxf", default=os.path.join(here, "..", "build", "dxf"), help="the dxf binary")
    ap.add_argument("--size", type=int, default=1000, help="the long side of the pictures in pixels")
    ap.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1), help="workers, at most 6")
    ap.add_argument("--timeout", type=float, default=30, help="seconds for each render of a drawing")
    ap.add_argument("--pictures", metavar="DIR", help="write side-by-side PNGs of the differing drawings here")
    ap.add_argument("--explain", action="store_true", help="tell which known difference explains each")
    ap.add_argument("--out", metavar="FILE", help="write the report to FILE as well")
    args = ap.parse_args()
    browser = shutil.which("chromium") or shutil.which("chromium-browser")
    if not browser:
        sys.exit("no chromium (Debian's chromium package)")
    dxf = os.path.abspath(args.dxf)
    if not os.access(dxf, os.X_OK):
        sys.exit(f"{dxf}: not an executable (--dxf BUILD/dxf)")
    if args.pictures:
        os.makedirs(args.pictures, exist_ok=True)
    paths = drawings(args.folders)
    started = time.monotonic()
    results = []
    with multiprocessing.Pool(max(1, min(6, args.jobs)), start_worker,
                              (dxf, browser, args.size, args.timeout, args.pictures, args.explain)) as pool:
        for i, r in enumerate(pool.imap_unordered(one, paths, chunksize=1), 1):
            results.append(r)
            if sys.stderr.isatty():
                print(f"\r{i}/{len(paths)}", end="", file=sys.stderr, flush=True)
        pool.close()
        pool.join()
    if sys.stderr.isatty():
        print(file=sys.stderr)
    report = format_report(sorted(results), args, time.monotonic() - started)
    sys.stdout.write(report)
    if args.out:
        with open(args.out, "w") as f:
            f.write(report)
    return 0


def format_report(results, args, seconds):
    by = {}
    for path, outcome, details in results:
        by.setdefault(outcome, []).append((path, details))
    compared = len(by.get("equivalent", [])) + len(by.get("different", []))
    same = len(by.get("equivalent", []))
    lines = [f"{len(results)} drawings, {len(by.get('skipped', []))} skipped (dxf -m refuses them), "
             f"{compared} compared at {args.size} px in {seconds:.0f} s",
             f"pixel-equivalent: {same} of {compared} ({100.0 * same / compared if compared else 0:.1f}%)"
             f" (ink within {NEAR} px of the other's for {100 * SHARE:.0f}% of each render's ink)"]
    blank = [path for path, d in by.get("equivalent", []) if d["ink"] == (0, 0)]
    if blank:
        lines.append(f"  of which {len(blank)} without ink in either render: " + ", ".join(blank))
    for outcome in ("dxf failed", "ezdxf failed", "timeout"):
        if by.get(outcome):
            lines.append(f"{outcome}: {len(by[outcome])}")
    different = by.get("different", [])
    if different:
        lines.append("")
        lines.append(f"not pixel-equivalent ({len(different)}): share of our ink near ezdxf's, "
                     "of ezdxf's near ours" + (", explained by" if args.explain else ""))
        for path, d in different:
            line = f"  {d['ours']:.3f} {d['ezdxf']:.3f}  {path}"
            if "explained" in d:
                line += "  [" + ", ".join(d["explained"]) + "]"
            lines.append(line)
        if args.explain:
            counts = {}
            for _, d in different:
                key = ", ".join(d["explained"]) if not d["explained"][0].startswith("none") else "none"
                counts[key] = counts.get(key, 0) + 1
            lines.append("")
            lines.append("explained by (an imitation of ours in ezdxf's render that makes them equivalent):")
            for key, n in sorted(counts.items(), key=lambda kv: -kv[1]):
                lines.append(f"  {n:4d}  {key}")
    for outcome in ("dxf failed", "ezdxf failed", "timeout", "skipped"):
        if by.get(outcome):
            lines.append("")
            lines.append(f"{outcome} ({len(by[outcome])}):")
            lines += [f"  {path}: {d}" for path, d in by[outcome]]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.exit(main())
