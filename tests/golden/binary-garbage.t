The sentinel followed by garbage: a code byte in no class ends the scan
without a banner.
=== in.dxf escaped
AutoCAD Binary DXF\r
\x1a\0\xc8\x01\x02garbage
=== err

Error reading DXF file.

