A carriage return inside a line is part of it; of two before the line
feed only the last is dropped.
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
A\rB\r\r
  0
ENDSEC
  0
EOF

=== out
Text: "A\x0DB\x0D"
      at x = 0 y = 0 z = 0 height = 0 rotation = 0

=== ascii-only
