A SECTION without its name: skipped up to the next SECTION.
=== args
-r
in
=== in.dxf
  0
SECTION
  8
0
  0
LINE
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

=== err
in.dxf:1: mended: SECTION without a name: skipped up to line 7
in.dxf: 1 mend, 0 records dropped

=== status
3
