A code line outside -32768..32767 is malformed and leaves the code as it was.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ARC
 70
5
99999
1
=== out
Arc

=== err

Error in DXF file!

gcode = 70: 5
Error reading DXF file.

