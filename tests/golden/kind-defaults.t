Kind defaults seen through the slots that reports print: a SHAPE sets slot 40
to 1 (a CIRCLE without radius shows it); an INSERT sets slot 70 to 1 (a
3DFACE without flags shows edge 1 invisible); a POLYLINE sets it to 0; a
lower-case "text" gets no defaults; an entity without extrusion groups has
(0, 0, 0); a later 215 overwrites 210 in element 0.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
CIRCLE
 40
3
 39
2
210
0.5
215
0.75
230
1
  0
SHAPE
  0
CIRCLE
  0
INSERT
  0
3DFACE
  0
POLYLINE
 66
1
  0
3DFACE
  0
CIRCLE
 40
9
  0
text
  0
CIRCLE
  0
ENDSEC
=== out

Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 3
                   normal dir = 0.75 0 1
                   height = 2Ignored SHAPE entity.

Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 1
                   normal dir = 0 0 0
                   height = 0Ignored INSERT entity.

3DFACE:     x,y,z
       V1 : 0, 0, 0
       V2 : 0, 0, 0
       V3 : 0, 0, 0
       V4 : 0, 0, 0
       Edge 1 is Invisible/n
Polyline: Open
          normal dir = 0 0 0
          extrusion distance = 0
3DFACE:     x,y,z
       V1 : 0, 0, 0
       V2 : 0, 0, 0
       V3 : 0, 0, 0
       V4 : 0, 0, 0

Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 9
                   normal dir = 0 0 0
                   height = 0Ignored text entity.

Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 9
                   normal dir = 0 0 0
                   height = 0
