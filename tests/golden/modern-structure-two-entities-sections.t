Every ENTITIES section is reported; the mesh state carries over from one to the next.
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
 10
1
  0
ENDSEC
  0
SECTION
  2
BLOCKS
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
VERTEX
 10
2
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
Vertex[0,0]:  1,  0, 0
Vertex[0,1]:  2,  0, 0
End of Polyline.

