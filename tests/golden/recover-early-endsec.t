An ENDSEC followed by groups of its section was early (a writer that
closes its HEADER too soon): the groups are read as part of the section,
up to its next ENDSEC; --dxf writes the ENDSEC only there.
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
  9
$INSUNITS
 70
4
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
in.dxf:9: mended: ENDSEC at line 9 is followed by groups of its section: read on as the HEADER section
in.dxf: 1 mend, 0 records dropped

=== status
3
