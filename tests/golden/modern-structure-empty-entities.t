An ENTITIES section with no entity reports nothing.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ENDSEC
  0
EOF

