A SECTION inside a section ends the entity before it, which is reported
before the fault.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1
  0
SECTION
  2
BLOCKS
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

=== err
in.dxf:9: SECTION inside the ENTITIES section

=== err.r12
in.dxf: byte 57: SECTION inside the ENTITIES section

=== err.r12x
in.dxf: byte 65: SECTION inside the ENTITIES section

=== err.r13
in.dxf: byte 61: SECTION inside the ENTITIES section

=== status
2
