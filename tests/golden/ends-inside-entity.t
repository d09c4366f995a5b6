The input ends inside the last entity: one banner and dump, the entity is
still reported, then the closing message. The dump shows the last real read.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1.5
=== out
Point at 1.5,0,0

=== err

Error in DXF file!

gcode = 10:    1.5000
Error reading DXF file.

