A standard section name in another case is read as that section.
=== args
-r
in
=== in.dxf
  0
SECTION
  2
entities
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
in.dxf:4: mended: section name 'entities' read as ENTITIES
in.dxf: 1 mend, 0 records dropped

=== status
3
