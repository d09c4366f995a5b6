"infi" is refused, as sscanf refuses it.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10
infi
=== out
Point at 0,0,0

=== err

Error in DXF file!

gcode = 10:    0.0000
Error reading DXF file.

