A value that cannot be read for its type drops its record: a default in
its place would be a value the file never stated. The records around it
are kept, and their comments shown; the dropped record's comments are
not, neither before its fault nor after it.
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
999
of the first point
 10
1
  0
LINE
999
of the line, before its fault
 10
1
 40
1.#IND
999
of the line, after its fault
 20
2
  0
POINT
 10
3
  0
ENDSEC
  0
EOF

=== out
Comment: of the first point
Point at 1,0,0
Point at 3,0,0

=== err
in.dxf:18: mended: value '1.#IND' of group 40 is not a real: the LINE at line 11 dropped
in.dxf: 1 mend, 1 record dropped

=== status
3
=== ascii-only
