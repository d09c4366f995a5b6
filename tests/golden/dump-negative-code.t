A negative code line: its value line is never read, and the dump shows the
text of the last string group.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
TEXT
  8
WALLS
 10
2.5
 -3
whatever
=== out
Text

=== err

Error in DXF file!

gcode = -3: WALLS
Error reading DXF file.

