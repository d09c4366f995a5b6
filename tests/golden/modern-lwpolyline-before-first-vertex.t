A 20 before the first 10 of an LWPOLYLINE: malformed at its code line.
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
LWPOLYLINE
 90
1
 20
5
 10
5
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

=== err
in.dxf:13: group 20 before the first vertex of the LWPOLYLINE

=== err.r12
in.dxf: byte 74: group 20 before the first vertex of the LWPOLYLINE

=== err.r12x
in.dxf: byte 86: group 20 before the first vertex of the LWPOLYLINE

=== err.r13
in.dxf: byte 80: group 20 before the first vertex of the LWPOLYLINE

=== status
2
