NaN is not a real.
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
 30
NaN
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 30 is not a real: 'NaN'

=== status
2
=== ascii-only
