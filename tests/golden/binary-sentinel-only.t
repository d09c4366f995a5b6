A binary file of the sentinel and the four lead-in bytes alone: the first
read finds the end, and the look-ahead read reports the initial group.
=== in.dxf escaped
AutoCAD Binary DXF\r
\x1a\0
=== err

Error in DXF file!

gcode =  0: 
Error reading DXF file.

