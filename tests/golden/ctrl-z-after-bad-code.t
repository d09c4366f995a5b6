A code line without a number, cut by a Ctrl-Z inside the first 18 bytes:
the malformed group ends the section scan without a banner, so the closing
message stands alone.
=== in.dxf escaped
garbage\x1a
=== err

Error reading DXF file.

