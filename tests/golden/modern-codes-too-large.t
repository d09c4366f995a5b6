A code too large for 32 bits is named by its text without blanks, not wrapped to 0.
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
  4294967296
1
  0
ENDSEC
  0
EOF
=== err
in.dxf:7: unknown group code 4294967296

=== status
2
=== ascii-only
