A code 0 whose value is not a name: the record it ends was read out of
step, and is dropped.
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
  0
1.5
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
in.dxf:14: mended: line 14 is not a record name: the LINE at line 9 dropped, lines 9-16 skipped
in.dxf: 1 mend, 1 record dropped

=== status
3
