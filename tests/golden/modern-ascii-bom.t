A UTF-8 byte-order mark at the start is skipped.
=== args
-m
in
=== in.dxf escaped
\xef\xbb\xbf  0
SECTION
  2
ENTITIES
  0
POINT
 10
1
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

=== ascii-only
