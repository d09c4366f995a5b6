A hexadecimal float is not a real.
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
 10
0x1p3
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 10 is not a real: '0x1p3'

=== status
2
=== ascii-only
