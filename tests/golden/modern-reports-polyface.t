A polyface mesh: its vertices (flag 192) plain, with their bulge; its faces
(flag 128) by index, zeros left out, no bulge, four zeros giving "Face: ".
After its SEQEND, flag 128 means nothing.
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
 66
1
 70
64
 71
3
 72
2
  0
VERTEX
 70
192
  0
VERTEX
 10
1
 70
192
  0
VERTEX
 10
1
 20
1
 42
-0.5
 70
192
  0
VERTEX
 70
128
 71
1
 72
-2
 74
3
  0
VERTEX
 70
128
 42
0.5
  0
SEQEND
  0
VERTEX
 70
128
 71
1
  0
ENDSEC
  0
EOF

=== out escaped
Polyline: This is a Polyface Mesh
          With 3 vertices and 2 faces
Vertex: x = 0, y = 0, z = 0
Vertex: x = 1, y = 0, z = 0
Vertex: x = 1, y = 1, z = 0        arc, bulge = -0.5
Face: 1, -2, 3
Face:\x20
End of Polyline.
Vertex: x = 0, y = 0, z = 0

