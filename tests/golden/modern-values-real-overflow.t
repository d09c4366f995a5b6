A real that overflows a double is out of range.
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
1e999
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 10 is out of range for a real: '1e999'

=== status
2
=== ascii-only
