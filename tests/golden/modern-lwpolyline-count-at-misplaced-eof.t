A misplaced EOF ends the LWPOLYLINE before it, which is checked first: its
count is the fault, not the EOF.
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
3
 10
0
 10
1
  0
EOF

=== err
in.dxf:7: the LWPOLYLINE has 2 vertices, but its group 90 says 3

=== err.r12
in.dxf: byte 53: the LWPOLYLINE has 2 vertices, but its group 90 says 3

=== err.r12x
in.dxf: byte 59: the LWPOLYLINE has 2 vertices, but its group 90 says 3

=== err.r13
in.dxf: byte 56: the LWPOLYLINE has 2 vertices, but its group 90 says 3

=== status
2
