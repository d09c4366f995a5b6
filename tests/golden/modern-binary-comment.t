A 999 in a binary file (R12 codes, behind the 255 escape) is malformed at its record.
=== args
-m
in
=== in.dxf escaped
AutoCAD Binary DXF\r\x0a\x1a\0\0SECTION\0\x02HEADER\0\xff\xe7\x03note\0\0ENDSEC\0\0EOF\0
=== err
in.dxf: byte 39: comment group 999 in a binary file

=== status
2
=== ascii-only
