A comment where group 2 must follow SECTION: written as read, then reported.
=== in.dxf
  0
SECTION
999
made by hand
  2
ENTITIES
=== ascii-only
=== err
made by hand
Error in DXF file!

gcode = 999: made by hand
Error reading DXF file.

