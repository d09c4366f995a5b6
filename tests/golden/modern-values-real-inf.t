inf is not a real.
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
inf
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 10 is not a real: 'inf'

=== status
2
=== ascii-only
