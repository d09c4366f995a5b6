A Ctrl-Z at the start of a value line is part of the value, and reading goes on.
=== args
-m
in
=== in.dxf escaped
  0
SECTION
  2
ENTITIES
  0
TEXT
  1
\x1aZ
  0
POINT
 10
1
  0
ENDSEC
  0
EOF

=== out
Text: "\x1AZ"
      at x = 0 y = 0 z = 0 height = 0 rotation = 0
Point at 1,0,0

=== ascii-only
