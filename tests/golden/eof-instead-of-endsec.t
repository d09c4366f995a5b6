EOF where ENDSEC should stand is collected as an entity, inside which the input ends.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ARC
  0
EOF
=== out
Arc
Ignored EOF entity.

=== err

Error in DXF file!

gcode =  0: EOF
Error reading DXF file.

