An odd count of hex digits is not a chunk.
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
310
ABC
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 310 is not hex digit pairs: 'ABC'

=== status
2
=== ascii-only
