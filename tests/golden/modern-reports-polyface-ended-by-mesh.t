The next POLYLINE ends a polyface; flag 16 with 64 is a polygon mesh, where
a vertex with flag 128 is a mesh vertex.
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
64
 71
4
 72
2
  0
POLYLINE
 70
80
 71
2
 72
3
  0
VERTEX
 70
128
 71
1
  0
SEQEND
  0
ENDSEC
  0
EOF

=== out
Polyline: This is a Polyface Mesh
          With 4 vertices and 2 faces
Polyline: This is a 3D Polygon Mesh
          With M=2 (Open), N=3 (Open)
          No smooth surface fitted
Vertex[0,0]:  0,  0, 0
End of Polyline.

