ENDSEC outside a section.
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
ENDSEC
  0
EOF

=== err
in.dxf:7: ENDSEC outside a section

=== err.r12
in.dxf: byte 47: ENDSEC outside a section

=== err.r12x
in.dxf: byte 53: ENDSEC outside a section

=== err.r13
in.dxf: byte 50: ENDSEC outside a section

=== status
2
