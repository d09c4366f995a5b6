An entity between sections.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
HEADER
  0
ENDSEC
  0
POINT
  0
EOF

=== err
in.dxf:7: group 0 'POINT' outside a section

=== err.r12
in.dxf: byte 47: group 0 'POINT' outside a section

=== err.r12x
in.dxf: byte 53: group 0 'POINT' outside a section

=== err.r13
in.dxf: byte 50: group 0 'POINT' outside a section

=== status
2
