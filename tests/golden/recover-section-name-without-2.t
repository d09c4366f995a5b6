Right after 0 SECTION, a line that is a section name: its 2 was lost.
=== args
-r
in
=== in.dxf
  0
SECTION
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
in.dxf:3: mended: section name at line 3 without its 2: read as the ENTITIES section
in.dxf: 1 mend, 0 records dropped

=== status
3
=== ascii-only
