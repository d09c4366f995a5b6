A bad value is reported at its value line even where the group is also
misplaced (here between sections).
=== args
-m
in
=== in.dxf
  0
SECTION
  2
HEADER
  0
ENDSEC
 70
x
  0
EOF

=== err
in.dxf:8: value of group 70 is not an integer: 'x'

=== status
2
=== ascii-only
