A boolean holds 0 to 255.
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
290
256
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 290 is out of range for a boolean: '256'

=== status
2
=== ascii-only
