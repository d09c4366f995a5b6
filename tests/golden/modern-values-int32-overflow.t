2147483648 does not fit the 32-bit group 90.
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
 90
2147483648
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 90 is out of range for a 32-bit integer: '2147483648'

=== status
2
=== ascii-only
