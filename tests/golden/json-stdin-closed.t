--json on a closed standard input: the first read fails, and standard
output stays empty.
=== args
--json
-
=== stdin closed
=== err
dxf: -: Bad file descriptor

=== status
1
