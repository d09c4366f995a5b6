dxf -m reports a SOLID and a TRACE by their four corners, 10-30 to
13-33 as the file has them (a corner the file lacks is 0, as every missing
value), then the normal and the thickness.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
SOLID
  8
A
 10
0
 20
0
 30
1.5
 11
4
 21
0
 12
0
 22
3
 13
4
 23
3
 39
0.25
210
0
220
0
230
-1
  0
TRACE
 10
1
 20
2
 11
3
 21
4.125
 12
5
 22
6
  0
ENDSEC
  0
EOF
=== out
Solid:      x,y,z
       V1 : 0, 0, 1.5
       V2 : 4, 0, 0
       V3 : 0, 3, 0
       V4 : 4, 3, 0
       normal dir = 0 0 -1
       height = 0.25
Trace:      x,y,z
       V1 : 1, 2, 0
       V2 : 3, 4.125, 0
       V3 : 5, 6, 0
       V4 : 0, 0, 0
       normal dir = 0 0 1
       height = 0

