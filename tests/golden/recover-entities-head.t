Groups before the first record of an ENTITIES section are skipped, the
comments among them too.
=== args
-r
in
=== in.dxf
  0
SECTION
  2
ENTITIES
 10
1
999
note
 20
2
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
in.dxf:5: mended: groups before the first record of the ENTITIES section: lines 5-10 skipped
in.dxf: 1 mend, 0 records dropped

=== status
3
=== ascii-only
