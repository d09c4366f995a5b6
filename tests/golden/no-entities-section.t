A well-formed file without an ENTITIES section: the report shows its last group.
=== in.dxf
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1009
  0
ENDSEC
  0
EOF
=== err

Error in DXF file!

gcode =  0: EOF
Error reading DXF file.

