A file cut short: the record the end cut is dropped, the section ends
there; --dxf adds its ENDSEC and the EOF.
=== args
-r
--dxf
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
 20

=== out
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

=== err
in.dxf:13: mended: the file ends inside the ENTITIES section: the LINE at line 9 dropped
in.dxf: 1 mend, 1 record dropped

=== status
3
=== ascii-only
