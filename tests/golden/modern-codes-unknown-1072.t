1072 is outside the code table; the table holds in every section.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
HEADER
  9
$X
1072
5
  0
ENDSEC
  0
EOF

=== err
in.dxf:7: unknown group code 1072

=== status
2
=== ascii-only
