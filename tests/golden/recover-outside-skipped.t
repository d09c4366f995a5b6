Groups outside a section are skipped, up to the next SECTION.
=== args
-r
in
=== in.dxf
  8
0
 10
1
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
in.dxf:1: mended: lines 1-4 are outside a section: skipped
in.dxf: 1 mend, 0 records dropped

=== status
3
