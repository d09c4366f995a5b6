The input ends right after SECTION.
=== in.dxf
  0
SECTION
=== err

Error in DXF file!

gcode =  0: SECTION
Error reading DXF file.

