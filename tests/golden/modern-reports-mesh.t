A polygon mesh closed both ways: [m,n] numbering, N first; each vertex
from the defaults; a negative bulge printed.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POLYLINE
 70
49
 71
2
 72
2
 75
6
  0
VERTEX
 10
1
 20
2
 30
3
  0
VERTEX
  0
VERTEX
 42
-0.25
  0
VERTEX
 10
1e-05
  0
VERTEX
  0
SEQEND
  0
ENDSEC
  0
EOF

=== out
Polyline: This is a 3D Polygon Mesh
          With M=2 (Closed), N=2 (Closed)
          cubic B-spline surface
Vertex[0,0]:  1,  2, 3
Vertex[0,1]:  0,  0, 0
Vertex[1,0]:  0,  0, 0        arc, bulge = -0.25
Vertex[1,1]:  1e-05,  0, 0
Vertex[2,0]:  0,  0, 0
End of Polyline.

