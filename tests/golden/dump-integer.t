The dump of an integer group.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
TEXT
 70
1
=== out
Text

=== err

Error in DXF file!

gcode = 70: 1
Error reading DXF file.

