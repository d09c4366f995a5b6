Handles are text and never checked for hex digits.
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
  5
not a handle
105
ZZ
330
*Model_Space
360

390
g h
480
-1
 10
1
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

