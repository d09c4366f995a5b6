32768 does not fit the 16-bit lineweight group 370.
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
370
32768
  0
ENDSEC
  0
EOF
=== err
in.dxf:8: value of group 370 is out of range for a 16-bit integer: '32768'

=== status
2
=== ascii-only
