1.0 is not an integer.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POLYLINE
 70
1.0
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 70 is not an integer: '1.0'

=== status
2
=== ascii-only
