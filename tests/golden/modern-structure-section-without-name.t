SECTION followed by a group other than 2.
=== args
-m
in
=== in.dxf
  0
SECTION
  8
ENTITIES
  0
ENDSEC
  0
EOF

=== err
in.dxf:3: expected the section name (group 2) after SECTION, found group 8

=== err.r12
in.dxf: byte 31: expected the section name (group 2) after SECTION, found group 8

=== err.r12x
in.dxf: byte 33: expected the section name (group 2) after SECTION, found group 8

=== err.r13
in.dxf: byte 32: expected the section name (group 2) after SECTION, found group 8

=== status
2
