The 22 lead-in bytes alone: no section, at the file size.
=== args
-m
in
=== in.dxf escaped
AutoCAD Binary DXF\r\x0a\x1a\0
=== err
in.dxf: byte 22: the file has no section

=== status
2
=== ascii-only
