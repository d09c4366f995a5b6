The classic kinds, one record per line: no leading empty line, every last
line ended, each invisible edge on its own line; a negative bulge is printed.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1.5
 20
-2
 30
0.25
  0
LINE
 10
1
 11
2
 21
3
  0
CIRCLE
 40
7.5
 39
25
  0
POLYLINE
 66
1
 70
1
 39
0.5
  0
VERTEX
 10
10
 20
10
  0
VERTEX
 10
50
 42
-0.414214
  0
SEQEND
  0
SEQEND
  0
3DFACE
 11
1
 12
1
 22
1
 23
1
 70
5
  0
INSERT
  2
B1
  0
ENDSEC
  0
EOF

=== out
Point at 1.5,-2,0.25
LINE: x1=1 y1=0 z1=0
      x2=2 y2=3 z2=0
Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 7.5
                   normal dir = 0 0 1
                   height = 25
Polyline: Closed
          normal dir = 0 0 1
          extrusion distance = 0.5
Vertex: x = 10, y = 10, z = 0
Vertex: x = 50, y = 0, z = 0        arc, bulge = -0.414214
End of Polyline.
End of Attribute.
3DFACE:     x,y,z
       V1 : 0, 0, 0
       V2 : 1, 0, 0
       V3 : 1, 1, 0
       V4 : 0, 1, 0
       Edge 1 is Invisible
       Edge 3 is Invisible
Insert: block B1 at x = 0 y = 0 z = 0
        scale = 1 1 1 rotation = 0

