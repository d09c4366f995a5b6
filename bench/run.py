#!/usr/bin/env python3
"""The dxf benchmark: builds Release, generates drawings into a temporary
folder, and runs dxf side by side with cat and wc -l (and with peers that
read the same files, where installed), alternately, several times.

usage: bench/run.py [--sizes 30,1000] [--runs 5] [--shapes] [--keep DIR]

Prints for each form and size the median MB/s, the median ratio of its time
to wc -l on the ASCII file of the same run, peak resident memory, and the
cost per MB at the smallest and largest size. --shapes adds the pathological
shapes (one enormous line, nothing but comments, empty strings, a mesh with
an N count of 0, runs of SECTION headers) next to a typical drawing of the
same size. Figures, not assertions: compare ratios taken in one run.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def build(dirname):
    subprocess.run(["cmake", "-S", ROOT, "-B", dirname, "-DCMAKE_BUILD_TYPE=Release",
                    "-DDXF_TESTS=OFF", "-DDXF_BENCH=ON"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", dirname, "-j", str(os.cpu_count() or 2)], check=True,
                   stdout=subprocess.DEVNULL)


def measure(cmd, out=subprocess.DEVNULL):
    """Wall time in seconds of one run."""
    start = time.perf_counter()
    p = subprocess.run(cmd, stdout=out, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if p.returncode != 0:
        raise SystemExit(f"failed: {' '.join(cmd)}")
    return elapsed


def peak_rss(cmd):
    """Peak resident memory in KiB, from GNU time: a child of this process
    would also count the memory of the Python process it was forked from."""
    if not os.path.exists("/usr/bin/time"):
        return "-"
    with tempfile.NamedTemporaryFile("r") as f:
        subprocess.run(["/usr/bin/time", "-o", f.name, "-f", "%M"] + cmd, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        return int(f.read().strip().splitlines()[-1])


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


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sizes", default="30,1000")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--shapes", action="store_true")
    ap.add_argument("--keep")
    args = ap.parse_args()
    sizes = [int(s) for s in args.sizes.split(",")]

    bdir = os.path.join(ROOT, "build-bench")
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

    rows, per_mb = [], {}
    print(f"{'drawing':<28}{'form':<8}{'MB':>8}{'MB/s':>9}{'x wc -l':>9}{'x cat':>8}{'RSS KiB':>9}")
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
                ratio_wc[form].append(t / wc)
                ratio_cat[form].append(t / cat)
        for form, path in forms:
            size = os.path.getsize(path) / 1e6
            med = statistics.median(times[form])
            print(f"{name:<28}{form:<8}{size:>8.0f}{size / med:>9.0f}{statistics.median(ratio_wc[form]):>9.1f}"
                  f"{statistics.median(ratio_cat[form]):>8.1f}{rss[form]:>9}")
            if variant == "plain":
                per_mb.setdefault(form, {})[mb] = med / size * 1000

    print()
    for form, costs in per_mb.items():
        lo, hi = min(costs), max(costs)
        print(f"{form}: {costs[lo]:.2f} ms/MB at {lo} MB, {costs[hi]:.2f} ms/MB at {hi} MB "
              f"({(costs[hi] / costs[lo] - 1) * 100:+.0f}%)")

    # Output to a real file against /dev/null, alternately.
    a, _ = generate(f"typical-{small}", small)
    null, to_file = [], []
    target = os.path.join(tmp, "report.txt")
    for _ in range(args.runs):
        null.append(measure([dxf, a[:-4]]))
        with open(target, "wb") as f:
            to_file.append(measure([dxf, a[:-4]], out=f))
    print(f"output to a file: {(statistics.median(to_file) / statistics.median(null) - 1) * 100:+.0f}% "
          f"against /dev/null")

    found = peers(a)
    for label, cmd in found:
        theirs, ours, wcs = [], [], []
        for _ in range(min(args.runs, 3)):
            wcs.append(measure(["wc", "-l", a]))
            theirs.append(measure(cmd))
            ours.append(measure([dxf, a[:-4]]))
        t = statistics.median(theirs)
        print(f"peer {label}: {os.path.getsize(a) / 1e6 / t:.1f} MB/s, {t / statistics.median(wcs):.0f}x wc -l, "
              f"{t / statistics.median(ours):.0f}x the time of dxf, peak RSS {peak_rss(cmd)} KiB")
    if not found:
        print("peers: none installed (python3-ezdxf, gdal-bin)")
    if not args.keep:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
