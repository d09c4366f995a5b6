80 is outside the code table.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LINE
 80
1
  0
ENDSEC
  0
EOF
=== err
in.dxf:7: unknown group code 80

=== status
2
=== ascii-only
