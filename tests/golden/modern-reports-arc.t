ARC: center, radius, angles, extrusion and thickness; an ARC without groups.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ARC
 10
1
 20
2
 30
3
 40
4.5
 50
45
 51
270
 39
0.125
210
0
220
0
230
-1
  0
ARC
  0
ENDSEC
  0
EOF

=== out
Arc: center at x = 1 y = 2 z = 3 radius = 4.5
     from 45 to 270 degrees
     normal dir = 0 0 -1
     height = 0.125
Arc: center at x = 0 y = 0 z = 0 radius = 0
     from 0 to 0 degrees
     normal dir = 0 0 1
     height = 0

