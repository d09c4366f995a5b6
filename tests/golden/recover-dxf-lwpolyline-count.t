--dxf writes the vertex count of an LWPOLYLINE mended by its vertices
as the count read.
=== args
-r
--dxf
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
1
 20
2
 10
3
 20
4
  0
ENDSEC
  0
EOF

=== out
  0
SECTION
  2
ENTITIES
  0
LWPOLYLINE
 90
2
 10
1
 20
2
 10
3
 20
4
  0
ENDSEC
  0
EOF

=== err
in.dxf:7: mended: LWPOLYLINE has 2 vertices where its 90 says 3: read as 2
in.dxf: 1 mend, 0 records dropped

=== status
3
=== out.bin
  0
SECTION
  2
ENTITIES
  0
LWPOLYLINE
 90
2
 10
1
 20
2
 10
3
 20
4
  0
ENDSEC
  0
EOF

