A SECTION inside a section: its ENDSEC was lost, and the section ends
there.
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
SECTION
  2
OBJECTS
  0
DICTIONARY
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

=== err
in.dxf:9: mended: the ENTITIES section has no ENDSEC: ended at line 9
in.dxf: 1 mend, 0 records dropped

=== status
3
