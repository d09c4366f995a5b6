The end of the input inside a section where no record was under way:
the section ends there.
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
ENDSEC
  0
SECTION
  2
OBJECTS

=== out
Point at 1,0,0

=== err
in.dxf:14: mended: the file ends inside the OBJECTS section: ended there
in.dxf: 1 mend, 0 records dropped

=== status
3
