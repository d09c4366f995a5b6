An empty file: the look-ahead read fails with the initial group current.
=== in.dxf
=== err

Error in DXF file!

gcode =  0: 
Error reading DXF file.

