A line that is not a group code drops the record it is in; reading goes
on at the next record, found from the line after the record's first.
=== args
-r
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
  0
LINE
 10
1
garbage
 20
2
 11
3
  0
POINT
 10
5
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0
Point at 5,0,0

=== err
in.dxf:13: mended: line 13 is not a group code: the LINE at line 9 dropped, lines 9-17 skipped
in.dxf: 1 mend, 1 record dropped

=== status
3
=== ascii-only
