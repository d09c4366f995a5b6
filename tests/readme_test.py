#!/usr/bin/env python3
"""The README's examples are real runs: every ```console block that starts
with "$ dxf ARGS", "$ cat FILE" or "$ dxf ARGS | jq ARGS" is run from the
repository's root (both output streams to one pipe, as on a terminal; a
pipeline through a shell) and must print the block's lines exactly. The jq
blocks are skipped where jq is not installed (CI installs it).

usage: readme_test.py DXF README"""
import os
import re
import shlex
import shutil
import subprocess
import sys


def main():
    dxf, readme = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    root = os.path.dirname(readme)
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    passed = failed = skipped = 0
    for block in re.findall(r"```console\n(.*?)```", text, re.S):
        command, _, body = block.partition("\n")
        words = shlex.split(command.removeprefix("$ "))
        if words[0] == "dxf":
            words[0] = dxf
        if "|" in words:
            # dxf ARGS | jq ARGS: the pipe is a word of its own, one inside
            # the quotes of a filter is not.
            at = words.index("|")
            if words[0] != dxf or words[at + 1:at + 2] != ["jq"] or "|" in words[at + 1:]:
                raise SystemExit(f"README: not a command the test runs: {command}")
            if shutil.which("jq") is None:
                skipped += 1
                continue
            line = shlex.join(words[:at]) + " | " + shlex.join(words[at + 1:])
            p = subprocess.run(["sh", "-c", line], cwd=root, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            got = p.stdout.decode("utf-8", "replace")  # jq writes UTF-8
        else:
            p = subprocess.run(words, cwd=root, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            got = p.stdout.decode("latin-1")
        want = body.removesuffix("\n")
        # A block cannot show whether the last line ends in a line feed.
        if got in (want, want + "\n"):
            passed += 1
        else:
            failed += 1
            print(f"not ok - {command}\n--- README\n{want}\n--- actual\n{got}")
    print(f"{passed} passed, {failed} failed" + (f", {skipped} skipped (no jq)" if skipped else ""))
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
