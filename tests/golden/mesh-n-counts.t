An N count of 0 numbers the first vertex [1,0] and never wraps; an N count
of 1 steps M every vertex.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POLYLINE
 70
16
 71
2
 72
0
  0
VERTEX
  0
VERTEX
  0
VERTEX
  0
SEQEND
  0
POLYLINE
 70
16
 72
1
  0
VERTEX
  0
VERTEX
  0
VERTEX
  0
SEQEND
  0
ENDSEC
=== out

Polyline: This is a 3D Polygon Mesh
          With M=2 (Open), N=0 (Open)
          No smooth surface fitted
Vertex[1,0]:  0,  0, 0
Vertex[1,1]:  0,  0, 0
Vertex[1,2]:  0,  0, 0
End of Polyline.

Polyline: This is a 3D Polygon Mesh
          With M=2 (Open), N=1 (Open)
          No smooth surface fitted
Vertex[0,0]:  0,  0, 0
Vertex[1,0]:  0,  0, 0
Vertex[2,0]:  0,  0, 0
End of Polyline.

