A record found by a search that cannot stand in the section ends it:
its ENDSEC was lost, and the reading goes on in the record's section.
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
  9
$INSUNITS
junk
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
in.dxf:11: mended: line 11 is not a group code: the $INSUNITS at line 9 dropped, lines 9-11 skipped
in.dxf:12: mended: the HEADER section has no ENDSEC: ended at line 12, read on as the ENTITIES section
in.dxf: 2 mends, 1 record dropped

=== status
3
=== ascii-only
