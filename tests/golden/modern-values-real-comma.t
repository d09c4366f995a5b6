A decimal comma is not a real.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
CIRCLE
 40
0,75
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 40 is not a real: '0,75'

=== status
2
=== ascii-only
