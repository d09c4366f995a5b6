A negative code is outside the table.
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
-1
1
  0
ENDSEC
  0
EOF
=== err
in.dxf:7: unknown group code -1

=== status
2
=== ascii-only
