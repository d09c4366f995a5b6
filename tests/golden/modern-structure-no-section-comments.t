Only a comment: it is shown, and the file has no section (at its last line).
=== args
-m
in
=== in.dxf
999
nothing else

=== out
Comment: nothing else

=== err
in.dxf:2: the file has no section

=== err.r12
in.dxf: byte 22: the file has no section

=== err.r12x
in.dxf: byte 22: the file has no section

=== err.r13
in.dxf: byte 22: the file has no section

=== status
2
