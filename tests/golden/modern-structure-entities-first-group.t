An ENTITIES section must begin with an entity.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  8
0
  0
POINT
  0
ENDSEC
  0
EOF

=== err
in.dxf:5: the ENTITIES section begins with group 8, not with an entity

=== err.r12
in.dxf: byte 41: the ENTITIES section begins with group 8, not with an entity

=== err.r12x
in.dxf: byte 45: the ENTITIES section begins with group 8, not with an entity

=== err.r13
in.dxf: byte 43: the ENTITIES section begins with group 8, not with an entity

=== status
2
