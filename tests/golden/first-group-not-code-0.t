A first group of the section whose code is not 0: reported, no entity dispatched.
=== in.dxf
  0
SECTION
  2
ENTITIES
  8
LAYER1
  0
POINT
  0
ENDSEC
=== err

Error in DXF file!

gcode =  8: LAYER1
Error reading DXF file.

