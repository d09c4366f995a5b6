Arguments after the first are ignored.
=== args
in
other
--help
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1.5
 20
2
 30
-3
  0
ENDSEC
  0
EOF
=== out
Point at 1.5,2,-3

