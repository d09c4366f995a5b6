A code line with text after the number.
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
 10 the x
1
  0
ENDSEC
  0
EOF
=== err
in.dxf:7: group code is not an integer: ' 10 the x'

=== status
2
=== ascii-only
