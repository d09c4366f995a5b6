Subclass markers, handles, 102 groups, lineweight, colour and 211-231 change
nothing printed: only 210, 220 and 230 are the extrusion.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
CIRCLE
  5
2A
102
{ACAD_REACTORS
330
1F
102
}
330
1F
100
AcDbEntity
  8
0
370
25
420
255
100
AcDbCircle
 10
1
 20
2
 30
3
 40
4
211
5
221
6
231
7
215
8
  0
ENDSEC
  0
EOF

=== out
Circle (cylinder): center at x = 1 y = 2 z = 3 radius = 4
                   normal dir = 0 0 1
                   height = 0

