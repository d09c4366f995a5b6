POINT, ARC and TEXT rows and the fallback row; names compare case-sensitively.
A POINT without group 30 as the first entity prints Z 0; after a LINE with
group 30 it prints that Z (slots persist).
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
2
  0
ARC
 10
1
 40
2
  0
TEXT
  1
Hello
  0
INSERT
  2
BLOCK1
  0
line
  0
Point
  0
ATTDEF
  0
LINE
 10
0
 20
0
 30
7.25
 11
1
 21
1
 31
1
  0
POINT
 10
1
 20
2
  0
ENDSEC
  0
EOF
=== out
Point at 1.5,2,0
Arc
Text
Ignored INSERT entity.
Ignored line entity.
Ignored Point entity.
Ignored ATTDEF entity.

LINE: x1=0 y1=0 z1=7.25
      x2=1 y2=1 z2=1
Point at 1,2,7.25

