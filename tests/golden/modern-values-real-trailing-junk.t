A number followed by other text is not a real.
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
 20
1.5abc
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 20 is not a real: '1.5abc'

=== status
2
=== ascii-only
