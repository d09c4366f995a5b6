An empty line where a code line is due is malformed and leaves the code as it was.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10
3

2
=== out
Point at 3,0,0

=== err

Error in DXF file!

gcode = 10:    3.0000
Error reading DXF file.

