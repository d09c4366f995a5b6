--dxf adds the SECTION and the name of a section opened by a mend.
=== args
-r
--dxf
in
=== in.dxf
  0
LINE
 10
1
 11
2
  0
ENDSEC
  0
EOF

=== out
  0
SECTION
  2
ENTITIES
  0
LINE
 10
1
 11
2
  0
ENDSEC
  0
EOF

=== err
in.dxf:1: mended: records outside a section at line 1: read as the ENTITIES section
in.dxf: 1 mend, 0 records dropped

=== status
3
=== out.bin
  0
SECTION
  2
ENTITIES
  0
LINE
 10
1
 11
2
  0
ENDSEC
  0
EOF

