A binary file shorter than its lead-in: at the file size.
=== args
-m
in
=== in.dxf escaped
AutoCAD Binary DXF\r\x0a
=== err
in.dxf: byte 20: the file ends inside the binary lead-in

=== status
2
=== ascii-only
