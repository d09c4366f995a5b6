"Section" and "entities" are not the markers.
=== in.dxf
  0
Section
  2
ENTITIES
  0
SECTION
  2
entities
  0
POINT
  0
ENDSEC
  0
EOF
=== err

Error in DXF file!

gcode =  0: EOF
Error reading DXF file.

