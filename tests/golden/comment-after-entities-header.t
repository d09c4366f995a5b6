A comment right after the section header: written out, then reported.
=== in.dxf
  0
SECTION
  2
ENTITIES
999
first comment
  0
POINT
  0
ENDSEC
=== ascii-only
=== err
first comment
Error in DXF file!

gcode = 999: first comment
Error reading DXF file.

