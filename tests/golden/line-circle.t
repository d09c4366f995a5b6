A LINE from (1,2,3) to (4,5,6); a CIRCLE as a cylinder; a CIRCLE and a LINE
without groups print the persisted slots and the reset thickness and extrusion.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LINE
  8
0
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
CIRCLE
 10
1
 20
2
 30
0
 40
5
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
  0
LINE
  0
CIRCLE
 40
-0.001
 10
123456789
 20
0.0001234565
 30
1e21
  0
ENDSEC
=== out

LINE: x1=1 y1=2 z1=3
      x2=4 y2=5 z2=6

Circle (cylinder): center at x = 1 y = 2 z = 0 radius = 5
                   normal dir = 0 -1 0
                   height = 2.5
Circle (cylinder): center at x = 1 y = 2 z = 0 radius = 5
                   normal dir = 0 0 0
                   height = 0
LINE: x1=1 y1=2 z1=0
      x2=4 y2=5 z2=6

Circle (cylinder): center at x = 1.23457e+08 y = 0.000123457 z = 1e+21 radius = -0.001
                   normal dir = 0 0 0
                   height = 0
