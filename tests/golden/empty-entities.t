An empty ENTITIES section prints nothing and reports no error.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ENDSEC
  0
EOF
