A comment inside an entity stays shown when that entity proves malformed.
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
999
vertices follow
 20
5
  0
ENDSEC
  0
EOF

=== out
Comment: vertices follow

=== err
in.dxf:9: group 20 before the first vertex of the LWPOLYLINE

=== err.r12
in.dxf: byte 53: group 20 before the first vertex of the LWPOLYLINE

=== err.r12x
in.dxf: byte 59: group 20 before the first vertex of the LWPOLYLINE

=== err.r13
in.dxf: byte 56: group 20 before the first vertex of the LWPOLYLINE

=== status
2
