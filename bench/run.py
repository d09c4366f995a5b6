#!/usr/bin/env python3
"""The dxf benchmark: builds Release, generates drawings into a temporary
folder, and runs dxf side by side with cat and wc -l (and with peers that
read the same files, where installed), alternately, several times.

usage: bench/run.py [--sizes 30,1000] [--runs 5] [--shapes] [--modes classic,modern] [--keep DIR]
                    [--build DIR]
       bench/run.py --bombs [--quick | --bomb-scale 1] [--timeout 20] [--bomb-memory 8] [--keep DIR]
                    [--build DIR]

Classic mode: prints for each form and size the median MB/s, the median
ratio of its time to wc -l on the ASCII file of the same run, peak resident
memory, the cost per MB at the smallest and largest size, and output to a
real file against /dev/null. --shapes adds
the pathological shapes (one enormous line, nothing but comments, empty
strings, a mesh with an N count of 0, runs of SECTION headers) next to a
typical drawing of the same size.

Modern mode: for each size, the typical mix in R12 codes read by the classic
report and by `dxf -m`, and the same entities in today's codes (an R2000
drawing and its R12 and R13 binary twins) read by `dxf -m`; the column
"x classic" is the median ratio of the row's MB/s to the classic report's on
the R12-codes drawing of the same form family (ASCII to ASCII, binary to
binary); the rows of --json, --svg, -r and --dxf are set against `dxf -m`
on the same file. A summary with the aims follows, then output to a real
file against /dev/null in each mode, and whether `dxf -m` reports all five
drawings alike. A command that fails shows 'failed' in its row.

Bombs (--bombs, instead of both modes): small well-formed drawings whose
few groups ask --svg, or -m and --json, for a great deal of work or memory.
Each runs once, killed after --timeout seconds and with its address space
limited to --bomb-memory GiB; a row gives the drawing's size, how the run
ended, its wall time (a killed run's as '> 20 s'), peak resident memory
and the size of the output. --quick makes every bomb a tenth of its size.

Figures, not assertions: compare ratios taken in one run.
"""
import argparse
import io
import os
import resource
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEADER = f"{'drawing':<28}{'form':<8}{'MB':>8}{'MB/s':>9}{'x wc -l':>9}{'x cat':>8}{'RSS KiB':>9}"


def build(dirname):
    subprocess.run(["cmake", "-S", ROOT, "-B", dirname, "-DCMAKE_BUILD_TYPE=Release",
                    "-DDXF_TESTS=OFF", "-DDXF_BENCH=ON"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", dirname, "-j", str(os.cpu_count() or 2)], check=True,
                   stdout=subprocess.DEVNULL)


def measure(cmd, out=subprocess.DEVNULL):
    """Wall time in seconds of one run; None when the command fails."""
    start = time.perf_counter()
    p = subprocess.run(cmd, stdout=out, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    return elapsed if p.returncode == 0 else None


def median_or_none(values):
    return None if not values or None in values else statistics.median(values)


def peak_rss(cmd):
    """Peak resident memory in KiB, from GNU time: a child of this process
    would also count the memory of the Python process it was forked from."""
    if not os.path.exists("/usr/bin/time"):
        return "-"
    with tempfile.NamedTemporaryFile("r") as f:
        subprocess.run(["/usr/bin/time", "-o", f.name, "-f", "%M"] + cmd, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return int(f.read().strip().splitlines()[-1])


def row(name, form, size, med, ratio_wc, ratio_cat, rss, extra=""):
    if med is None:
        return f"{name:<28}{form:<8}{size:>8.0f}{'failed':>9}"
    return (f"{name:<28}{form:<8}{size:>8.0f}{size / med:>9.0f}{ratio_wc:>9.1f}{ratio_cat:>8.1f}{rss:>9}"
            + extra)


def file_against_null(args, cmd, folder):
    """The median time of cmd with its output to a new file in folder, over
    the median with its output to /dev/null, run alternately; as text. The
    runs are short and the difference small, so three times as many."""
    null, to_file = [], []
    target = os.path.join(folder, "report.out")
    for _ in range(max(11, 3 * args.runs)):
        null.append(measure(cmd))
        with open(target, "wb") as f:
            to_file.append(measure(cmd, out=f))
    os.remove(target)
    if not (median_or_none(null) and median_or_none(to_file)):
        return "failed"
    return f"{(statistics.median(to_file) / statistics.median(null) - 1) * 100:+.0f}%"


def peers(path):
    """Other readers of the same file, where installed."""
    found = []
    if shutil.which("ogrinfo"):
        found.append(("ogrinfo -ro -so -al", ["ogrinfo", "-ro", "-so", "-al", path]))
    # Debian's python3-ezdxf lives with the system's Python.
    for python in dict.fromkeys([sys.executable, "/usr/bin/python3"]):
        if os.path.exists(python) and subprocess.run([python, "-c", "import ezdxf"],
                                                     stderr=subprocess.DEVNULL).returncode == 0:
            found.append(("ezdxf read and iterate", [python, "-c",
                          "import ezdxf,sys\nd=ezdxf.readfile(sys.argv[1])\nn=sum(1 for _ in d.modelspace())",
                          path]))
            break
    return found


def classic_table(args, dxf, generate, sizes):
    rows, per_mb = [], {}
    print(HEADER)
    cases = [(f"typical-{mb}", mb, "plain") for mb in sizes]
    small = min(sizes)
    cases += [(f"crlf-{small}", small, "crlf"), (f"comments-{small}", small, "comments")]
    if args.shapes:
        cases += [(f"{v}-{small}", small, v) for v in
                  ("longline", "onlycomments", "emptystrings", "mesh", "sections")]
    for name, mb, variant in cases:
        a, b = generate(name, mb, variant)
        forms = [("ascii", a), ("binary", b)]
        if variant == "onlycomments":
            forms = forms[:1]  # comments have no binary form
        times = {f: [] for f, _ in forms}
        rss = {f: peak_rss([dxf, path[:-4]]) for f, path in forms}
        ratio_wc = {f: [] for f, _ in forms}
        ratio_cat = {f: [] for f, _ in forms}
        for _ in range(args.runs):
            wc = measure(["wc", "-l", a])
            cat = measure(["cat", a])
            for form, path in forms:
                t = measure([dxf, path[:-4]])
                times[form].append(t)
                ratio_wc[form].append(t and t / wc)
                ratio_cat[form].append(t and t / cat)
        for form, path in forms:
            size = os.path.getsize(path) / 1e6
            med = median_or_none(times[form])
            print(row(name, form, size, med, med and statistics.median(ratio_wc[form]),
                      med and statistics.median(ratio_cat[form]), rss[form]))
            if variant == "plain" and med is not None:
                per_mb.setdefault(form, {})[mb] = med / size * 1000

    print()
    for form, costs in per_mb.items():
        lo, hi = min(costs), max(costs)
        print(f"{form}: {costs[lo]:.2f} ms/MB at {lo} MB, {costs[hi]:.2f} ms/MB at {hi} MB "
              f"({(costs[hi] / costs[lo] - 1) * 100:+.0f}%)")

    a, _ = generate(f"typical-{small}", small)
    print(f"output to a file: {file_against_null(args, [dxf, a[:-4]], os.path.dirname(a))} against /dev/null")

    found = peers(a)
    for label, cmd in found:
        theirs, ours, wcs = [], [], []
        for _ in range(min(args.runs, 3)):
            wcs.append(measure(["wc", "-l", a]))
            theirs.append(measure(cmd))
            ours.append(measure([dxf, a[:-4]]))
        t = median_or_none(theirs)
        if t is None or median_or_none(ours) is None:
            print(f"peer {label}: failed")
            continue
        print(f"peer {label}: {os.path.getsize(a) / 1e6 / t:.1f} MB/s, {t / statistics.median(wcs):.0f}x wc -l, "
              f"{t / statistics.median(ours):.0f}x the time of dxf, peak RSS {peak_rss(cmd)} KiB")
    if not found:
        print("peers: none installed (python3-ezdxf, gdal-bin)")


def modern_table(args, dxf, generate_modern, sizes):
    def classic(path):
        return [dxf, path[:-4]]

    def modern(path):
        return [dxf, "-m", path]

    def json(path):
        return [dxf, "--json", path]

    def svg(path):
        return [dxf, "--svg", path]

    def recover(path):
        return [dxf, "-r", path]

    def to_dxf(path):
        return [dxf, "--dxf", path]

    def key(label, form):
        # ("r2000", "--json", "ascii") for the row "r2000-30 --json", ascii
        words = label.split(" ")
        return (words[0].split("-")[0], words[1] if len(words) > 1 else "", form)

    print(f"{HEADER}{'x classic':>10}")
    summary = []
    for mb in sizes:
        p = generate_modern(mb)
        old, now = f"r12codes-{mb}", f"r2000-{mb}"
        # (drawing, form, path, command, the ASCII file for wc and cat, the
        # row whose MB/s this row is set against)
        rows = [(old, "ascii", p["r12codes"], classic, "old", None),
                (old, "binary", p["r12codesbin"], classic, "old", None),
                (old + " -m", "ascii", p["r12codes"], modern, "old", 0),
                (old + " -m", "binary", p["r12codesbin"], modern, "old", 1),
                (now + " -m", "ascii", p["r2000"], modern, "now", 0),
                (now + " -m", "r12bin", p["r12bin"], modern, "now", 1),
                (now + " -m", "r13bin", p["r13bin"], modern, "now", 1),
                # Against the modern text report of the same file.
                (now + " --json", "ascii", p["r2000"], json, "now", 4),
                (now + " --json", "r13bin", p["r13bin"], json, "now", 6),
                (now + " --svg", "ascii", p["r2000"], svg, "now", 4),
                (now + " -r", "ascii", p["r2000"], recover, "now", 4),
                (now + " -r", "r13bin", p["r13bin"], recover, "now", 6),
                (now + " --dxf", "ascii", p["r2000"], to_dxf, "now", 4),
                (now + " --dxf", "r13bin", p["r13bin"], to_dxf, "now", 6)]
        text = {"old": p["r12codes"], "now": p["r2000"]}
        sizes_mb = [os.path.getsize(r[2]) / 1e6 for r in rows]
        rss = [peak_rss(r[3](r[2])) for r in rows]
        times = [[] for _ in rows]
        ratio_wc = [[] for _ in rows]
        ratio_cat = [[] for _ in rows]
        vs = [[] for _ in rows]
        for _ in range(args.runs):
            wc = {k: measure(["wc", "-l", path]) for k, path in text.items()}
            cat = {k: measure(["cat", path]) for k, path in text.items()}
            run_times = [measure(r[3](r[2])) for r in rows]
            for i, r in enumerate(rows):
                t = run_times[i]
                times[i].append(t)
                ratio_wc[i].append(t and t / wc[r[4]])
                ratio_cat[i].append(t and t / cat[r[4]])
                ref = r[5]
                if ref is not None:
                    tr = run_times[ref]
                    vs[i].append(t and tr and (sizes_mb[i] / t) / (sizes_mb[ref] / tr))
        ratios = {}
        for i, r in enumerate(rows):
            med = median_or_none(times[i])
            extra = ""
            if r[5] is not None:
                v = median_or_none(vs[i])
                ratios[key(r[0], r[1])] = v
                extra = f"{v:>10.2f}" if v is not None else f"{'-':>10}"
            print(row(r[0], r[1], sizes_mb[i], med, med and statistics.median(ratio_wc[i]),
                      med and statistics.median(ratio_cat[i]), rss[i], extra))
        summary.append((mb, ratios))

    def fmt(v):
        return "failed" if v is None else f"{v:.2f}"

    print()
    print("Ratios of MB/s, medians of the ratios of each run (the x classic column), and the aims:")
    for mb, r in summary:
        print(f"  {mb} MB: dxf -m on R2000 against the classic report on the same entities in R12 codes: "
              f"ascii {fmt(r[('r2000', '-m', 'ascii')])}, r12bin {fmt(r[('r2000', '-m', 'r12bin')])}, "
              f"r13bin {fmt(r[('r2000', '-m', 'r13bin')])} (aim: 0.90 or more)")
        r13, r12 = r[('r2000', '-m', 'r13bin')], r[('r2000', '-m', 'r12bin')]
        print(f"         R13 binary against R12 binary, per MB: {fmt(r13 and r12 and r13 / r12)} (aim: 1.00 or more)")
        print(f"         against dxf -m on the same file: --json ascii {fmt(r[('r2000', '--json', 'ascii')])}, "
              f"r13bin {fmt(r[('r2000', '--json', 'r13bin')])} (aim: 0.80 or more); "
              f"--svg ascii {fmt(r[('r2000', '--svg', 'ascii')])} (aim: 0.60 or more)")
        print(f"         -r on a drawing without faults: ascii {fmt(r[('r2000', '-r', 'ascii')])}, "
              f"r13bin {fmt(r[('r2000', '-r', 'r13bin')])} (aim: 0.97 or more); "
              f"--dxf ascii {fmt(r[('r2000', '--dxf', 'ascii')])} (aim: 0.80 or more), "
              f"r13bin {fmt(r[('r2000', '--dxf', 'r13bin')])} (aim: 0.60 or more)")
        print(f"         dxf -m on R12 codes against the classic report on the same file: "
              f"ascii {fmt(r[('r12codes', '-m', 'ascii')])}, binary {fmt(r[('r12codes', '-m', 'binary')])}")

    # Output to a real file against /dev/null, in every mode of the reading.
    p = generate_modern(min(sizes))
    folder = os.path.dirname(p["r2000"])
    for label, cmd in (("dxf -m", modern(p["r2000"])), ("dxf --json", json(p["r2000"])),
                       ("dxf --svg", svg(p["r2000"]))):
        print(f"output to a file, {label} on r2000-{min(sizes)}: {file_against_null(args, cmd, folder)} "
              f"against /dev/null")

    # The five drawings hold the same entities: LWPOLYLINEs in R12 codes are
    # POLYLINEs with the same vertices, whose report is the same.
    reports, failed = {}, []
    for form in ("r2000", "r12bin", "r13bin", "r12codes", "r12codesbin"):
        proc = subprocess.run(modern(p[form]), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        if proc.returncode != 0:
            failed.append(form)
        reports[form] = proc.stdout
    if failed:
        print(f"reports under -m at {min(sizes)} MB: dxf -m failed on {', '.join(failed)}")
    else:
        differ = [f for f in reports if reports[f] != reports["r2000"]]
        print(f"reports under -m at {min(sizes)} MB: "
              + ("all five drawings alike" if not differ else f"{', '.join(differ)} differ from r2000"))


# ----- drawing bombs: small hostile drawings whose few groups ask for a
# great deal of work or memory.

def group(code, value):
    return f"{code:>3}\n{value}\n"


def repeat(f, text, count):
    """Writes text count times, in pieces of about a megabyte."""
    per = max(1, (1 << 20) // len(text))
    while count > 0:
        f.write(text * min(per, count))
        count -= per


def points(f, count, prefix=""):
    """Writes count points along a zigzag 1000 points long, over and over:
    no two points in a row are equal, so none can be merged away."""
    def one(i):
        return prefix + group(10, i) + group(20, i % 2)
    repeat(f, "".join(one(i) for i in range(1000)), count // 1000)
    f.write("".join(one(i) for i in range(count % 1000)))


def block(name, content=""):
    return (group(0, "BLOCK") + group(2, name) + group(70, 0) + group(10, 0) + group(20, 0) + group(30, 0)
            + content + group(0, "ENDBLK"))


def insert(name, cols=1, rows=1, x=0, y=0):
    text = group(0, "INSERT") + group(2, name)
    if x or y:
        text += group(10, x) + group(20, y)
    if cols > 1 or rows > 1:
        text += group(70, cols) + group(71, rows) + group(44, 1) + group(45, 1)
    return text


def bomb_drawings(scale):
    """(name, slug, outputs, writer) of each bomb at the scale, 1 being the
    full size; a writer writes the whole drawing to an open text file."""
    def n(full):
        return max(1, round(full * scale))

    found = []

    def bomb(slug, name, entities, blocks="", outputs=("--svg",)):
        def write(f):
            if blocks:
                f.write(group(0, "SECTION") + group(2, "BLOCKS") + blocks + group(0, "ENDSEC"))
            f.write(group(0, "SECTION") + group(2, "ENTITIES"))
            if callable(entities):
                entities(f)
            else:
                f.write(entities)
            f.write(group(0, "ENDSEC") + group(0, "EOF"))
        found.append((name, slug, outputs, write))

    # Array inserts of an empty block: a MINSERT inside a MINSERT multiplies
    # the two; a tree of blocks B0 .. B5, each inserting the next fan times,
    # down to an empty B6.
    c, fan = n(32767), n(100)
    bomb("minsert-in-minsert", f"{c}x{c} MINSERT of empty, {c} times", insert("A", c, 1),
         block("E") + block("A", insert("E", c, c)))
    bomb("minsert", f"{c}x{c} MINSERT of empty", insert("E", c, c), block("E"))
    tree = "".join(block(f"B{level}", "".join(insert(f"B{level + 1}", x=i % 10, y=i // 10) for i in range(fan)))
                   for level in range(6)) + block("B6")
    bomb("tree", f"tree of blocks, {fan}^6 inserts", insert("B0"), tree)

    # As many copies as blocks may draw entities, of one large entity.
    side, verts, chars = n(2048), n(2000), n(20000)
    polyline = io.StringIO()
    points(polyline, verts)
    bomb("copies-lwpolyline", f"{side}x{side} copies of {verts}-vertex LWPOLYLINE", insert("P", side, side),
         block("P", group(0, "LWPOLYLINE") + group(90, verts) + group(70, 0) + polyline.getvalue()))
    bomb("copies-text", f"{side}x{side} copies of {chars}-byte TEXT", insert("T", side, side),
         block("T", group(0, "TEXT") + group(10, 0) + group(20, 0) + group(40, 1) + group(1, "W" * chars)))

    # Blocks the drawing lacks: long names, and very many inserts.
    for full in (2_000_000, 5_000_000):
        length = n(full)
        bomb(f"missing-name-{full // 1_000_000}", f"INSERT of missing block, {length}-dash name",
             insert("-" * length))
    many = n(5_000_000)
    bomb("missing-many", f"{many} INSERTs of missing block", lambda f: repeat(f, insert("X"), many))

    # One entity of very many parts.
    count, chunks = n(10_000_000), n(1_000_000)

    def polyline_entity(f):
        f.write(group(0, "POLYLINE") + group(66, 1) + group(70, 0))
        points(f, count, group(0, "VERTEX"))
        f.write(group(0, "SEQEND"))

    def polyface(f):
        # Four corners, then triangles 1 2 3 and 1 3 4 by turns; the face
        # count is a 16-bit group, which says as many as it can.
        f.write(group(0, "POLYLINE") + group(66, 1) + group(70, 64) + group(71, 4)
                + group(72, min(count, 32767)))
        for x, y in ((0, 0), (1, 0), (1, 1), (0, 1)):
            f.write(group(0, "VERTEX") + group(10, x) + group(20, y) + group(70, 192))
        faces = [group(0, "VERTEX") + group(70, 128) + group(71, 1) + group(72, b) + group(73, b + 1)
                 for b in (2, 3)]
        repeat(f, "".join(faces), count // 2)
        f.write(faces[0] * (count % 2) + group(0, "SEQEND"))

    def lwpolyline(f):
        f.write(group(0, "LWPOLYLINE") + group(90, count) + group(70, 0))
        points(f, count)

    def spline(f):
        # Its control points alone, without knots: the reading keeps them all.
        f.write(group(0, "SPLINE") + group(70, 8) + group(71, 3))
        points(f, count)

    def mtext(f):
        f.write(group(0, "MTEXT") + group(10, 0) + group(20, 0) + group(40, 1))
        repeat(f, group(3, "W" * 250), chunks)
        f.write(group(1, "END"))

    text = ("-m", "--json")
    bomb("polyline", f"POLYLINE of {count} vertices", polyline_entity)
    bomb("polyface", f"polyface mesh of {count} faces", polyface)
    bomb("lwpolyline", f"LWPOLYLINE of {count} vertices", lwpolyline, outputs=text)
    bomb("spline", f"SPLINE of {count} control points", spline, outputs=text)
    bomb("mtext", f"MTEXT of {chunks} 3-chunks", mtext, outputs=text)
    return found


def human(size):
    """A size in bytes as a few digits and a unit."""
    for unit in ("B", "KB", "MB", "GB"):
        if size < 999.5 or unit == "GB":
            return f"{size:.0f} {unit}" if unit == "B" or size >= 9.95 else f"{size:.1f} {unit}"
        size /= 1000


def limited_run(cmd, limit, address_space):
    """Runs cmd with its address space limited, killed after limit seconds:
    (status, wall seconds or None when killed, peak RSS in bytes or None,
    bytes written to standard output). The peak comes from GNU time, whose
    child starts small: the kernel would count the memory of this Python
    process in the peak of a child of its own."""
    def child():
        resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))

    with tempfile.NamedTemporaryFile("r") as report:
        timed = os.path.exists("/usr/bin/time")
        full = (["/usr/bin/time", "-o", report.name, "-f", "%M"] if timed else []) + cmd
        start = time.perf_counter()
        p = subprocess.Popen(full, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, preexec_fn=child,
                             start_new_session=True)
        written = [0]

        def drain():
            while chunk := os.read(p.stdout.fileno(), 1 << 20):
                written[0] += len(chunk)
        reader = threading.Thread(target=drain)
        reader.start()
        # Waited for in a thread of its own: Popen.wait with a timeout polls,
        # which would round every wall time up to its next poll.
        ended = []

        def wait():
            p.wait()
            ended.append(time.perf_counter() - start)
        waiter = threading.Thread(target=wait)
        waiter.start()
        waiter.join(limit)
        wall = ended[0] if ended else None
        if wall is None:
            # dxf alone, so that time still reports its peak.
            try:
                with open(f"/proc/{p.pid}/task/{p.pid}/children") as f:
                    victims = [int(pid) for pid in f.read().split()]
            except OSError:
                victims = []
            try:
                for pid in victims:
                    os.kill(pid, signal.SIGKILL)
                if not victims:
                    os.killpg(p.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass  # it ended meanwhile
            waiter.join()
        reader.join()
        p.stdout.close()
        lines = report.read().splitlines() if timed else []
    rss = int(lines[-1]) * 1024 if lines and lines[-1].isdigit() else None
    status = "ok"
    if wall is None:
        status = "timeout"
    elif timed:
        # GNU time says how its command ended on the line before the figures.
        for line in lines[:-1]:
            if line.startswith("Command exited with non-zero status"):
                status = "exit " + line.split()[-1]
            elif line.startswith("Command terminated by signal"):
                status = "signal " + line.split()[-1]
    elif p.returncode:
        status = f"exit {p.returncode}" if p.returncode > 0 else f"signal {-p.returncode}"
    return status, wall, rss, written[0]


def bombs_table(args, dxf, folder):
    scale = 0.1 if args.quick else args.bomb_scale
    limit, space = args.timeout, int(args.bomb_memory * (1 << 30))
    print(f"Drawing bombs at {scale:g} of their full size; each run killed after {limit:g} s, "
          f"its address space limited to {args.bomb_memory:g} GiB.")
    print(f"{'bomb':<48}{'size':>8}  {'output':<8}{'status':<10}{'wall':>9}{'peak RSS':>10}{'written':>10}")
    malformed = []
    for name, slug, outputs, write in bomb_drawings(scale):
        statuses = {}
        path = os.path.join(folder, f"bomb-{slug}-{scale:g}.dxf")
        if not os.path.exists(path):
            with open(path, "w", newline="\n") as f:
                write(f)
        size = human(os.path.getsize(path))
        for output in outputs:
            status, wall, rss, written = limited_run([dxf, output, path], limit, space)
            statuses[output] = status
            shown = f"> {limit:g} s" if wall is None else f"{wall:.2f} s"
            print(f"{name:<48}{size:>8}  {output:<8}{status:<10}{shown:>9}{human(rss) if rss else '-':>10}"
                  f"{human(written):>10}", flush=True)
        # A bomb's figures are those of a drawing read to its end, not of an
        # early error: the text report says so without drawing anything.
        if "-m" not in statuses:
            statuses["-m"] = limited_run([dxf, "-m", path], limit, space)[0]
        if statuses["-m"] != "ok":
            malformed.append(f"{name} ({statuses['-m']})")
    print("dxf -m on each drawing: "
          + ("read to its end" if not malformed else "not read to the end: " + ", ".join(malformed)))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sizes", default="30,1000")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--shapes", action="store_true")
    ap.add_argument("--modes", default="classic,modern",
                    help="classic (the typical mix and its shapes), modern (dxf -m), or both")
    ap.add_argument("--keep")
    ap.add_argument("--build", default=os.path.join(ROOT, "build-bench"), help="the Release build folder")
    ap.add_argument("--bombs", action="store_true", help="the drawing bombs alone")
    ap.add_argument("--quick", action="store_true", help="the bombs at a tenth of their size")
    ap.add_argument("--bomb-scale", type=float, default=1.0, help="the bombs' size, 1 being the full size")
    ap.add_argument("--timeout", type=float, default=20.0, help="seconds a bomb's run may take")
    ap.add_argument("--bomb-memory", type=float, default=8.0, help="GiB of address space a bomb's run may take")
    args = ap.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]
    modes = set(args.modes.split(","))
    if not modes or not modes <= {"classic", "modern"}:
        ap.error("--modes takes classic, modern or classic,modern")

    bdir = os.path.abspath(args.build)
    build(bdir)
    dxf = os.path.join(bdir, "dxf")
    gen = os.path.join(bdir, "bench", "dxf_gen")
    tmp = args.keep or tempfile.mkdtemp(prefix="dxf-bench-")
    os.makedirs(tmp, exist_ok=True)

    def generate(name, mb, variant="plain"):
        a, b = os.path.join(tmp, name + ".dxf"), os.path.join(tmp, name + "_bin.dxf")
        if not (os.path.exists(a) and os.path.exists(b)):
            subprocess.run([gen, str(mb), a, b, variant], check=True)
        return a, b

    def generate_modern(mb):
        # Every form in one pass of the generator, so they hold the same entities.
        paths = {"r2000": f"r2000-{mb}.dxf", "r12bin": f"r2000-{mb}_r12bin.dxf",
                 "r13bin": f"r2000-{mb}_r13bin.dxf", "r12codes": f"r12codes-{mb}.dxf",
                 "r12codesbin": f"r12codes-{mb}_bin.dxf"}
        paths = {k: os.path.join(tmp, v) for k, v in paths.items()}
        if not all(os.path.exists(v) for v in paths.values()):
            subprocess.run([gen, "--form", ",".join(paths), str(mb)] + list(paths.values()), check=True)
        return paths

    if args.bombs:
        bombs_table(args, dxf, tmp)
    else:
        if "classic" in modes:
            classic_table(args, dxf, generate, sizes)
        if "modern" in modes:
            if "classic" in modes:
                print()
            modern_table(args, dxf, generate_modern, sizes)
    if not args.keep:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
