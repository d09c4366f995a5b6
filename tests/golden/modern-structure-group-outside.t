A comment between sections is shown; any other group there is malformed.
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
999
between
  5
1F
  0
SECTION
  2
ENTITIES
  0
ENDSEC
  0
EOF

=== out
Comment: between

=== err
in.dxf:9: group 5 outside a section

=== err.r12
in.dxf: byte 47: group 5 outside a section

=== err.r12x
in.dxf: byte 53: group 5 outside a section

=== err.r13
in.dxf: byte 50: group 5 outside a section

=== status
2
