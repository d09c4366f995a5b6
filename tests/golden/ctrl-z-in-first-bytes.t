A Ctrl-Z inside the first 18 bytes, which the binary test reads, ends the
input there and nowhere else: the drawing's own first group is current when
the missing ENTITIES section is reported.
=== in.dxf escaped
  0
EOF
\x1a
=== err

Error in DXF file!

gcode =  0: EOF
Error reading DXF file.

