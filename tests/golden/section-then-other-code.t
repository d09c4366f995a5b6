A code other than 2 after SECTION.
=== in.dxf
  0
SECTION
  8
WALLS
=== err

Error in DXF file!

gcode =  8: WALLS
Error reading DXF file.

