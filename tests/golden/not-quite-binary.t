A NUL or a Ctrl-Z among the first 18 bytes makes the file ASCII.
=== in.dxf escaped
AutoCAD Binary\0DXF
=== err

Error reading DXF file.

