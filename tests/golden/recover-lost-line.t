A lost line shifts codes and values: the record it was lost from is
dropped where the shift is met, and the next record is kept.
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
2
 11
3
 21
4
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
in.dxf:19: mended: line 19 is not a group code: the LINE at line 9 dropped, lines 9-17 skipped
in.dxf: 1 mend, 1 record dropped

=== status
3
=== ascii-only
