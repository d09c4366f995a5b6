The dump of an extrusion group: a three-digit code and "%9.4f".
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
CIRCLE
220
-2.25
=== out

Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 0
                   normal dir = 0 -2.25 0
                   height = 0
=== err

Error in DXF file!

gcode = 220:   -2.2500
Error reading DXF file.

