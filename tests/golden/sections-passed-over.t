HEADER, TABLES and BLOCKS are read group by group and passed over; entities
of the BLOCKS section are never reported; a second ENTITIES section is not read.
=== in.dxf
  0
SECTION
  2
HEADER
  9
$EXTMIN
 10
-5.0
 20
-5.0
 70
     3
  0
ENDSEC
  0
SECTION
  2
BLOCKS
  0
BLOCK
  2
B1
  0
POINT
 10
7
  0
ENDBLK
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1
 20
2
 30
3
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
ARC
  0
ENDSEC
  0
EOF
=== out
Point at 1,2,3

