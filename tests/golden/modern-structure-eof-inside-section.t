EOF inside ENTITIES: the LINE before it is reported, then the fault.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LINE
 11
2
  0
EOF

=== out
LINE: x1=0 y1=0 z1=0
      x2=2 y2=0 z2=0

=== err
in.dxf:9: EOF inside the ENTITIES section

=== err.r12
in.dxf: byte 56: EOF inside the ENTITIES section

=== err.r12x
in.dxf: byte 64: EOF inside the ENTITIES section

=== err.r13
in.dxf: byte 60: EOF inside the ENTITIES section

=== status
2
