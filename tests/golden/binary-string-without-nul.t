A string with no NUL before the end of the input is malformed; the dump shows
what was read.
=== in.dxf escaped
AutoCAD Binary DXF\r
\x1a\0\0SECTION\0\x02ENTITIES\0\0ARC\0\x08LAY
=== out
Arc

=== err

Error in DXF file!

gcode =  8: LAY
Error reading DXF file.

