19 bytes: the sentinel makes it binary, and reading starts past the end.
=== in.dxf escaped
AutoCAD Binary DXFx
=== err

Error in DXF file!

gcode =  0: 
Error reading DXF file.

