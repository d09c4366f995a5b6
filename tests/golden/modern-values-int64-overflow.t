9223372036854775808 does not fit the 64-bit group 160.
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
160
9223372036854775808
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 160 is out of range for a 64-bit integer: '9223372036854775808'

=== status
2
=== ascii-only
