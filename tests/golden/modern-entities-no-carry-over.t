Every entity starts from the defaults: a LINE without 11 after one with it
prints 0; a CIRCLE without extrusion groups after one with them has 0 0 1.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LINE
 10
1
 20
2
 30
3
 11
4
 21
5
 31
6
  0
LINE
 10
7
  0
CIRCLE
 10
1
 40
2
 39
2.5
210
0
220
-1
230
0
  0
CIRCLE
 40
3
  0
ENDSEC
  0
EOF

=== out
LINE: x1=1 y1=2 z1=3
      x2=4 y2=5 z2=6
LINE: x1=7 y1=0 z1=0
      x2=0 y2=0 z2=0
Circle (cylinder): center at x = 1 y = 0 z = 0 radius = 2
                   normal dir = 0 -1 0
                   height = 2.5
Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 3
                   normal dir = 0 0 1
                   height = 0

