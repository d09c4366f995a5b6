A code in no value class inside an entity consumes its value line and is malformed.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ARC
100
AcDbEntity
  0
ENDSEC
=== out
Arc

=== err

Error in DXF file!

gcode = 100: Unknown type
Error reading DXF file.

