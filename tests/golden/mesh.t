A mesh of M 3 and N 2, closed in M: the index runs through N first, and a
seventh vertex goes past M. Another entity between vertices changes nothing.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POLYLINE
 70
17
 71
3
 72
2
 75
0
 39
4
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
 10
1.5
  0
VERTEX
  0
LINE
  0
VERTEX
 42
0.5
  0
VERTEX
 42
-1
  0
VERTEX
 42
0
  0
VERTEX
  0
SEQEND
  0
ENDSEC
=== out

Polyline: This is a 3D Polygon Mesh
          With M=3 (Closed), N=2 (Open)
          No smooth surface fitted
Vertex[0,0]:  1,  2, 3
Vertex[0,1]:  1.5,  2, 3
Vertex[1,0]:  1.5,  2, 3
LINE: x1=1.5 y1=2 z1=3
      x2=0 y2=0 z2=0

Vertex[1,1]:  1.5,  2, 3        arc, bulge = 0.5
Vertex[2,0]:  1.5,  2, 3
Vertex[2,1]:  1.5,  2, 3
Vertex[3,0]:  1.5,  2, 3
End of Polyline.

