INSERT, MTEXT and ELLIPSE in the modern report: an insert's scale defaults
to 1 1 1; an MTEXT's text is its 3 chunks in order, then its 1; an ellipse
gives its major axis as the file stores it, relative to its center.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
INSERT
  2
DOOR
 10
5
 20
-2.5
 30
0
 42
2
 50
90
  0
MTEXT
 10
1
 20
2
 30
3
 40
0.25
  3
First chunk, 
  3
second chunk, 
  1
and the end
  0
ELLIPSE
 10
0
 20
0
 30
0
 11
4
 21
0
 31
0
 40
0.5
 41
0
 42
3.14159
  0
ENDSEC
  0
EOF
=== out
Insert: block DOOR at x = 5 y = -2.5 z = 0
        scale = 1 2 1 rotation = 90
Mtext: "First chunk, second chunk, and the end"
       at x = 1 y = 2 z = 3 height = 0.25
Ellipse: center at x = 0 y = 0 z = 0
         major axis = 4 0 0 ratio = 0.5 from 0 to 3.14159

