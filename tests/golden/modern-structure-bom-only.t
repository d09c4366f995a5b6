A lone byte-order mark is not a line: no section, at line 0.
=== args
-m
in
=== in.dxf escaped
\xef\xbb\xbf
=== err
in.dxf:0: the file has no section

=== status
2
=== ascii-only
