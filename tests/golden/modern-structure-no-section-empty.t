An empty file has no section: line 0; its twin is the lead-in alone.
=== args
-m
in
=== in.dxf
=== err
in.dxf:0: the file has no section

=== err.r12
in.dxf: byte 22: the file has no section

=== err.r12x
in.dxf: byte 22: the file has no section

=== err.r13
in.dxf: byte 22: the file has no section

=== status
2
