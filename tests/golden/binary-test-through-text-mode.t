The binary test reads through the text-mode translation, so a carriage
return inside the first bytes vanishes and the file is binary; its records
then start at byte 22 of the file as stored (19 bytes of sentinel and
three filler bytes).
=== in.dxf escaped
AutoCAD\r Binary DXF...\0SECTION\0\x02ENTITIES\0\0ARC\0\0ENDSEC\0
=== out
Arc

