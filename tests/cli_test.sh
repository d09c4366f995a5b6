#!/usr/bin/env bash
# The command line against the real system: a full disk, a closed standard
# output, a closed pipe, a directory, an unreadable file.
# usage: cli_test.sh DXF SAMPLES_DIR
set -u
dxf=$1
samples=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
passed=0 failed=0

check() {  # name expected-status actual-status expected-stderr-file actual-stderr-file
    local name=$1
    if [ "$2" = "$3" ] && cmp -s "$4" "$5"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "not ok - $name: status $3 (expected $2)"
        diff -u "$4" "$5"
    fi
}

cp "$samples/sample.dxf" "$tmp/s.dxf"
cd "$tmp" || exit 1

# A full disk: the run winds down, then says so, with status 1.
"$dxf" s >/dev/full 2>err; st=$?
printf 'Sample drawing: a pump skid outline, written by handCannot write standard output\n' >want
check "full disk" 1 $st want err

# A closed standard output.
"$dxf" s >&- 2>err; st=$?
check "closed stdout" 1 $st want err

# A closed pipe ends the process by SIGPIPE, as for any filter: the reader
# goes away at once, and the report is far longer than the pipe holds.
{
    printf '  0\nSECTION\n  2\nENTITIES\n'
    for i in $(seq 50000); do printf '  0\nPOINT\n 10\n%d\n' "$i"; done
    printf '  0\nENDSEC\n'
} >big.dxf
( "$dxf" big 2>/dev/null; echo $? >st ) | head -c 1 >/dev/null
check "closed pipe" 141 "$(cat st)" /dev/null /dev/null

# A directory named like a drawing cannot be opened.
mkdir d.dxf
"$dxf" d >out 2>err; st=$?
printf 'Cannot open DXF file d.dxf\n' >want
check "directory" 1 $st want err

# An unreadable file (root reads everything, so only for other users).
if [ "$(id -u)" != 0 ]; then
    cp s.dxf locked.dxf && chmod 000 locked.dxf
    "$dxf" locked >out 2>err; st=$?
    printf 'Cannot open DXF file locked.dxf\n' >want
    check "unreadable" 1 $st want err
fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
