A real value line that does not convert leaves the previous real in place,
and the dump prints it with the new code.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10
4.5
 20
abc
=== out
Point at 4.5,0,0

=== err

Error in DXF file!

gcode = 20:    4.5000
Error reading DXF file.

