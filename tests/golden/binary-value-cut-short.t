The input ends three bytes into a real: the group is malformed, the real
stays as it was, and the entity is still reported.
=== in.dxf escaped
AutoCAD Binary DXF\r
\x1a\0\0SECTION\0\x02ENTITIES\0\0POINT\0\x0a\0\0\0\0\0\0\xf8\x3f\x14\x01\x02\x03
=== out
Point at 1.5,0,0

=== err

Error in DXF file!

gcode = 20:    1.5000
Error reading DXF file.

