An empty line where a code is due.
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

1
  0
ENDSEC
  0
EOF
=== err
in.dxf:7: group code is not an integer: ''

=== status
2
=== ascii-only
