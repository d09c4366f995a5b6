BLOCKS entities are not reported, and an LWPOLYLINE there is not checked
against its vertices; without ENTITIES nothing is reported.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
BLOCKS
  0
BLOCK
  2
B1
  0
LWPOLYLINE
 90
5
 20
1
  0
POINT
 10
1
  0
ENDBLK
  0
ENDSEC
  0
EOF

