The vertex count is checked against the last 90 (the first one would
match), at that 90's code line; nothing after is read.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LWPOLYLINE
 90
2
 10
0
 10
1
 90
3
  0
POINT
  0
ENDSEC
  0
EOF

=== err
in.dxf:13: the LWPOLYLINE has 2 vertices, but its group 90 says 3

=== err.r12
in.dxf: byte 76: the LWPOLYLINE has 2 vertices, but its group 90 says 3

=== err.r12x
in.dxf: byte 88: the LWPOLYLINE has 2 vertices, but its group 90 says 3

=== err.r13
in.dxf: byte 82: the LWPOLYLINE has 2 vertices, but its group 90 says 3

=== status
2
