An infinite binary real (R13 codes) is malformed at its record.
=== args
-m
in
=== in.dxf escaped
AutoCAD Binary DXF\r\x0a\x1a\0\0\0SECTION\0\x02\0ENTITIES\0\0\0POINT\0\x0a\0\0\0\0\0\0\0\xf0\x7f\0\0ENDSEC\0\0\0EOF\0
=== err
in.dxf: byte 51: value of group 10 is not a finite real

=== status
2
=== ascii-only
