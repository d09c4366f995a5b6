An ENDSEC outside a section is dropped.
=== args
-r
in
=== in.dxf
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
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

=== err
in.dxf:1: mended: ENDSEC outside a section: dropped
in.dxf: 1 mend, 0 records dropped

=== status
3
