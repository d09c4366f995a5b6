Section names compare exactly: "entities" is another section, neither
reported nor held to the ENTITIES rules.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
entities
  8
0
  0
POINT
 10
1
  0
ENDSEC
  0
EOF

