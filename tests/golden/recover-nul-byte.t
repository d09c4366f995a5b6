A NUL byte in a value line: its record is dropped, and reading goes on
at the next record.
=== args
-r
in
=== in.dxf escaped
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1
  0
TEXT
  1
ab\x00cd
 10
2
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
in.dxf:12: mended: line 12 holds a NUL byte: the TEXT at line 9 dropped, lines 9-14 skipped
in.dxf: 1 mend, 1 record dropped

=== status
3
=== ascii-only
