#!/usr/bin/env python3
"""Golden cases for the dxf command.

Each case file (tests/golden/*.t) holds sections that start with a line
"=== NAME [FLAGS]". A section's content is its lines joined by line feeds,
so a content that ends in a line feed ends with an empty line. Sections:

  in.dxf [crlf] [escaped]  the drawing, written to in.dxf; crlf ends every
                           line with CR LF; escaped decodes \\r \\0 \\\\ and \\xHH
  in.dxf from=PATH         the drawing is the file PATH of the repository
                           (so is an expected output, out from=PATH)
  file:NAME [FLAGS]        one more file NAME (a slash makes folders), flags as
                           for in.dxf; not twinned, but present for every run
  dir:NAME                 an empty folder NAME
  stdin [FLAGS]            the bytes on standard input (default: none, /dev/null)
  stdin folder             standard input is the case's folder, open for reading
  stdin closed             standard input is closed
  args                     the arguments, one a line (default: "in")
  out, err                 expected standard output and error stream
  err.r12, err.r13         expected error stream of a modern case's R12 or
  err.r12x                 R13 twin, or of its R12 twin with every code escaped
  out.bin                  expected standard output of every binary twin of a
                           --dxf case (which writes binary in the normal form);
                           without it a --dxf twin's output is not compared
  status                   expected exit status (default 0)
  ascii-only               no binary twin for this case

Every case whose drawing is a sequence of well-formed groups also runs as its
binary twin, which must give the same standard output and status. A classic
case has one twin, with the same error stream unless comments were left out
of it. A modern case (an argument -m, --modern, --json, --svg, --dxf, -r or
--recover) has three: R12 codes, R12
with every code behind the 255 escape, and R13 codes. Their standard output
is the ASCII one less its "Comment: " lines (binary has no comments); their
error stream is compared with err.r12 / err.r12x / err.r13 when given, else
with err when the expected status is 0 (offsets differ from line numbers).
With --json or --svg (also modern cases) the output must parse, line by line
as JSON or whole as XML, and a JSON twin's objects are compared without
their line, offset and form.

usage: golden.py DXF DXF2BIN CASE...   prints a diff for each failure and a
closing "N passed, N failed" line.
"""
import difflib
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.dom.minidom

# (label, dxf2bin options, section that holds the twin's error stream)
MODERN_TWINS = [("r12 twin", ["--form", "r12"], "err.r12"),
                ("r12 escape-all twin", ["--form", "r12", "--escape-all"], "err.r12x"),
                ("r13 twin", ["--form", "r13"], "err.r13")]


def is_modern(args):
    return any(a in ("-m", "--modern", "--json", "--svg", "--dxf", "-r", "--recover") for a in args)


def output_kind(args):
    return ("json" if "--json" in args else "svg" if "--svg" in args else "dxf" if "--dxf" in args
            else "text")


def well_formed(kind, out, label):
    """JSON Lines must parse line by line, an SVG document as XML."""
    try:
        if kind == "json":
            if out and not out.endswith(b"\n"):
                raise ValueError("the last line has no line feed")
            for line in out.split(b"\n")[:-1]:
                if not isinstance(json.loads(line.decode("utf-8")), dict):
                    raise ValueError(f"not an object: {line!r}")
        elif kind == "svg" and out:
            xml.dom.minidom.parseString(out)
    except Exception as e:  # any failure to parse is the finding
        return [f"{kind} output does not parse ({label}): {e}\n"]
    return []


def without_places(out):
    """JSON Lines without what differs between the forms of one drawing:
    line numbers, byte offsets and the form itself."""
    objects = []
    for line in out.split(b"\n")[:-1]:
        try:
            o = json.loads(line.decode("utf-8"))
        except ValueError:
            return out
        for key in ("line", "offset", "form"):
            o.pop(key, None)
        objects.append(json.dumps(o, sort_keys=True))
    return "\n".join(objects).encode() + b"\n"


def decode(text, flags):
    if "crlf" in flags:
        text = text.replace("\n", "\r\n")
    if "escaped" in flags:
        def one(m):
            s = m.group(0)
            return {"\\r": "\r", "\\0": "\0", "\\\\": "\\"}.get(s) or chr(int(s[2:], 16))
        text = re.sub(r"\\(?:r|0|\\|x[0-9a-fA-F]{2})", one, text)
    return text.encode("latin-1")


def content(text, flags, path):
    # A file's bytes: from the repository (from=PATH) or the section's text.
    source = [f[5:] for f in flags if f.startswith("from=")]
    if not source:
        return decode(text, flags)
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(path))))
    with open(os.path.join(root, source[0]), "rb") as f:
        return f.read()


def parse(path):
    with open(path, encoding="latin-1", newline="") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    sections, name, body = {}, None, []
    for line in lines:
        if line.startswith("=== "):
            if name:
                sections[name] = body
            words = line[4:].split()
            name, body = words[0], []
            sections.setdefault("flags:" + name, words[1:])
        elif name:
            body.append(line)
    if name:
        sections[name] = body
    case = {"args": ["in"], "out": b"", "err": b"", "status": 0, "twin": True,
            "files": {}, "dirs": [], "stdin": None}
    for key, body in sections.items():
        if key.startswith("flags:"):
            continue
        text, flags = "\n".join(body), sections["flags:" + key]
        if key == "in.dxf":
            case["in"] = content(text, flags, path)
        elif key.startswith("file:"):
            case["files"][key[5:]] = content(text, flags, path)
        elif key.startswith("dir:"):
            case["dirs"].append(key[4:])
        elif key == "stdin" and flags in (["folder"], ["closed"]):
            case["stdin"] = flags[0]
        elif key == "stdin":
            case["stdin"] = content(text, flags, path)
        elif key == "args":
            case["args"] = body
        elif key in ("out", "out.bin", "err", "err.r12", "err.r12x", "err.r13"):
            case[key] = content(text, flags, path)
        elif key == "status":
            case["status"] = int(text.strip())
        elif key == "ascii-only":
            case["twin"] = False
        else:
            raise SystemExit(f"{path}: unknown section {key}")
    return case


def populate(folder, case, drawing):
    # The case's files and folders, with DRAWING (if any) as in.dxf.
    os.makedirs(folder)
    files = dict(case["files"])
    if drawing is not None:
        files["in.dxf"] = drawing
    for name, data in files.items():
        os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    for name in case["dirs"]:
        os.makedirs(os.path.join(folder, name), exist_ok=True)


def run(dxf, case, cwd):
    stdin, data, folder = subprocess.DEVNULL, None, None
    if case["stdin"] == "folder":
        stdin = folder = os.open(cwd, os.O_RDONLY | os.O_DIRECTORY)
    elif isinstance(case["stdin"], bytes):
        stdin, data = None, case["stdin"]
    try:
        p = subprocess.run([dxf] + case["args"], cwd=cwd, input=data, stdin=stdin,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           preexec_fn=(lambda: os.close(0)) if case["stdin"] == "closed" else None)
    finally:
        if folder is not None:
            os.close(folder)
    return p.stdout, p.stderr, p.returncode


def show(b):
    # Control bytes made visible, one list entry per line.
    text = b.decode("latin-1")
    text = re.sub(r"[\x00-\x09\x0b-\x1f\x7f]", lambda m: "\\x%02x" % ord(m.group(0)), text)
    return [l + "\n" for l in text.split("\n")]


def compare(what, expected, got, label):
    if expected == got:
        return []
    diff = difflib.unified_diff(show(expected), show(got), f"expected {what}", f"actual {what} ({label})")
    return ["".join(diff)]


def verify(case, got, out, err, label, twin=False):
    # ERR None: the error stream is not compared.
    out_got, err_got, status = got
    kind = output_kind(case["args"])
    problems = well_formed(kind, out_got, label)
    if twin and kind == "json":
        out, out_got = without_places(out), without_places(out_got)
    if twin and kind == "dxf":
        out = case.get("out.bin")
    if out is not None:
        problems += compare("stdout", out, out_got, label)
    if err is not None:
        problems += compare("stderr", err, err_got, label)
    if status != case["status"]:
        problems.append(f"status: expected {case['status']}, got {status} ({label})\n")
    return problems


def twin_err(case, key, comments):
    # A twin's expected error stream, None when it is not compared. KEY is
    # the section of a modern twin, None for the classic twin.
    if key is None:
        return case["err"] if comments == 0 else None
    if key in case:
        return case[key]
    return case["err"] if case["status"] == 0 else None


def check(dxf, dxf2bin, path):
    case = parse(path)
    with tempfile.TemporaryDirectory() as tmp:
        ascii_dir = os.path.join(tmp, "ascii")
        populate(ascii_dir, case, case.get("in"))
        problems = verify(case, run(dxf, case, ascii_dir), case["out"], case["err"], "ascii")
        if "in" not in case or not case["twin"]:
            return problems
        forms, out = [("binary twin", [], None)], case["out"]
        if is_modern(case["args"]):
            forms = MODERN_TWINS
            out = b"\n".join(l for l in out.split(b"\n") if not l.startswith(b"Comment: "))
        for n, (label, options, key) in enumerate(forms):
            twin = os.path.join(tmp, f"twin{n}")
            populate(twin, case, None)
            conv = subprocess.run([dxf2bin] + options + [os.path.join(ascii_dir, "in.dxf"),
                                                         os.path.join(twin, "in.dxf")], stdout=subprocess.PIPE)
            if conv.returncode == 0:
                err = twin_err(case, key, int(conv.stdout))
                problems += verify(case, run(dxf, case, twin), out, err, label, twin=True)
            elif conv.returncode != 2:
                problems.append(f"dxf2bin {' '.join(options)} failed ({label})\n")
    return problems


def main():
    dxf, dxf2bin, paths = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3:]
    passed = failed = 0
    for path in paths:
        problems = check(dxf, dxf2bin, path)
        if problems:
            failed += 1
            sys.stdout.write("".join(problems))
            print(f"not ok - {os.path.basename(path)}")
        else:
            passed += 1
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
