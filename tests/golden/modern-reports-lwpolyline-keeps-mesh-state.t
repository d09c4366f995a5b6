An LWPOLYLINE inside a mesh leaves the mesh state alone: its own end does
not end the mesh, whose numbering goes on after it.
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
16
 71
2
 72
2
  0
VERTEX
  0
LWPOLYLINE
 10
1
  0
VERTEX
  0
SEQEND
  0
SEQEND
  0
ENDSEC
  0
EOF

=== out
Polyline: This is a 3D Polygon Mesh
          With M=2 (Open), N=2 (Open)
          No smooth surface fitted
Vertex[0,0]:  0,  0, 0
Polyline: Open
          normal dir = 0 0 1
          extrusion distance = 0
Vertex: x = 1, y = 0, z = 0
End of Polyline.
Vertex[0,1]:  0,  0, 0
End of Polyline.
End of Attribute.

