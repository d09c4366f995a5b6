An EOF inside a section ends it too; --dxf adds the ENDSEC.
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
EOF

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
in.dxf:9: mended: the ENTITIES section has no ENDSEC: ended at line 9
in.dxf: 1 mend, 0 records dropped

=== status
3
=== out.bin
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

