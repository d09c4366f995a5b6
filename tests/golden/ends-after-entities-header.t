The input ends right after group 2 ENTITIES.
=== in.dxf
  0
SECTION
  2
ENTITIES
=== err

Error in DXF file!

gcode =  2: ENTITIES
Error reading DXF file.

