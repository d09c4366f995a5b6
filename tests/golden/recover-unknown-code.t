A group code that is not in the table: the group is dropped, its record
kept.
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
1234
x
 20
2
  0
ENDSEC
  0
EOF

=== out
Point at 1,2,0

=== err
in.dxf:9: mended: unknown group code 1234: group dropped
in.dxf: 1 mend, 0 records dropped

=== status
3
=== ascii-only
