A code that repeats inside an entity: the last one counts.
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
 10
1
 20
2
 10
3
  0
TEXT
  1
first
  1
second
  0
ENDSEC
  0
EOF

=== out
Point at 3,2,0
Text: "second"
      at x = 0 y = 0 z = 0 height = 0 rotation = 0

