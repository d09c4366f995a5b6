--svg on a closed standard input: no document, the error line, status 1.
=== args
--svg
-
=== stdin closed
=== err
dxf: -: Bad file descriptor

=== status
1
