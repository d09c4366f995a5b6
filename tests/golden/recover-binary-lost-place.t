A binary file whose groups lose their place (an unknown code): the record
is dropped and the file searched, byte by byte, for the next record.
=== args
-r
in
=== in.dxf escaped
AutoCAD Binary DXF\x0d
\x1a\x00\x00\x00SECTION\x00\x02\x00ENTITIES\x00\x00\x00POINT\x00
\x00\x00\x00\x00\x00\x00\x00\xf0?\x00\x00LINE\x00
\x00\x00\x00\x00\x00\x00\x00\xf0?U\x00\x00\x00\x00\x00\x00\x00\x00@\x00\x00POINT\x00
\x00\x00\x00\x00\x00\x00\x00\x14@\x00\x00ENDSEC\x00\x00\x00EOF\x00
=== out
Point at 1,0,0
Point at 5,0,0

=== err
in.dxf: byte 78: mended: byte 78 is not a group: the LINE at byte 61 dropped, bytes 61-87 skipped
in.dxf: 1 mend, 1 record dropped

=== status
3
=== ascii-only
