A section name outside a section: its 0 SECTION was lost, and that
section is opened there.
=== args
-r
in
=== in.dxf
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1009
  0
ENDSEC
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
in.dxf:12: mended: section name at line 12 without its SECTION: read as the ENTITIES section
in.dxf: 1 mend, 0 records dropped

=== status
3
