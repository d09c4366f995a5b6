A binary file cut short: the record that the end cut is dropped.
=== args
-r
in
=== in.dxf escaped
AutoCAD Binary DXF\x0d
\x1a\x00\x00\x00SECTION\x00\x02\x00ENTITIES\x00\x00\x00POINT\x00
\x00\x00\x00\x00\x00\x00\x00\xf0?\x00\x00LINE\x00
\x00\x00\x00\x00\x00\x00\x00\xf0?\x14\x00\x00\x00\x00\x00\x00
=== out
Point at 1,0,0

=== err
in.dxf: byte 85: mended: the file ends inside the ENTITIES section: the LINE at byte 61 dropped
in.dxf: 1 mend, 1 record dropped

=== status
3
=== ascii-only
