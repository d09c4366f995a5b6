A non-hex character is not a chunk (1004 too).
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
1004
12G4
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 1004 is not hex digit pairs: '12G4'

=== status
2
=== ascii-only
