LWPOLYLINE: elevation as z, bulges of either sign, vertex fields missing
are 0 (never the vertex before's), of two 90s the last counts; a closed one
without 90 and without 38.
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
100
AcDbPolyline
 90
7
 70
0
 38
2.5
 39
1
 10
0
 20
0
 42
1
 10
10
 20
3
 40
0.5
 41
0.25
 91
7
 10
5
 42
-0.5
210
0
220
0
230
-1
 90
3
  0
LWPOLYLINE
 70
1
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
          normal dir = 0 0 -1
          extrusion distance = 1
Vertex: x = 0, y = 0, z = 2.5        arc, bulge = 1
Vertex: x = 10, y = 3, z = 2.5
Vertex: x = 5, y = 0, z = 2.5        arc, bulge = -0.5
End of Polyline.
Polyline: Closed
          normal dir = 0 0 1
          extrusion distance = 0
Vertex: x = 1, y = 2, z = 0
Vertex: x = 3, y = 4, z = 0
End of Polyline.

