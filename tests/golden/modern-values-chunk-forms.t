Binary chunks: hex digit pairs in either case, an empty line (no bytes),
and 1004 in extended data.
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
 10
1
310
0aFF
310

1001
APP
1004
DEADbeef00
319
00
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

