A plain POLYLINE after a mesh with no SEQEND between them keeps the mesh
state: its vertices are numbered from [0,0], wrapping at the earlier N count.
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
2
  0
VERTEX
  0
POLYLINE
 70
1
 39
0.5
210
0
220
0
230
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
VERTEX
  0
ENDSEC
=== out

Polyline: This is a 3D Polygon Mesh
          With M=2 (Open), N=2 (Open)
          No smooth surface fitted
Vertex[0,0]:  0,  0, 0
Polyline: Closed
          normal dir = 0 0 1
          extrusion distance = 0.5
Vertex[0,0]:  0,  0, 0
Vertex[0,1]:  0,  0, 0
Vertex[1,0]:  0,  0, 0
End of Polyline.

Vertex: x = 0, y = 0, z = 0
