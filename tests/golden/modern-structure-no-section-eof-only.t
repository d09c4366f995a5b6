Only EOF: the file has no section.
=== args
-m
in
=== in.dxf
  0
EOF

=== err
in.dxf:2: the file has no section

=== err.r12
in.dxf: byte 27: the file has no section

=== err.r12x
in.dxf: byte 29: the file has no section

=== err.r13
in.dxf: byte 28: the file has no section

=== status
2
