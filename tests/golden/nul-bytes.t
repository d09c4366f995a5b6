A line's text ends at its first NUL byte; a line that starts with NUL is
empty, so as a code line it is malformed.
=== in.dxf escaped
  0
SECTION
  2
ENTITIES\0 and more
  0
POI\0NT
 10
1.25\0junk
  0
POINT
 20\0
\0 1
  0
ENDSEC
=== out
Ignored POI entity.
Point at 1.25,0,0

=== err

Error in DXF file!

gcode = 20:    1.2500
Error reading DXF file.

