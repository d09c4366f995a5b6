An LWPOLYLINE whose 90 differs from the vertices read keeps the
vertices read.
=== args
-r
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
Polyline: Open
          normal dir = 0 0 1
          extrusion distance = 0
Vertex: x = 1, y = 2, z = 0
Vertex: x = 3, y = 4, z = 0
End of Polyline.

=== err
in.dxf:7: mended: LWPOLYLINE has 2 vertices where its 90 says 3: read as 2
in.dxf: 1 mend, 0 records dropped

=== status
3
