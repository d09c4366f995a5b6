An integer value outside -32768..32767 is malformed: the code is the new one,
the integer stays as it was.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ARC
 70
-32768
 71
32768
=== out
Arc

=== err

Error in DXF file!

gcode = 71: -32768
Error reading DXF file.

