CR LF line ends: the carriage returns are not part of any value.
=== args
-m
in
=== in.dxf crlf
  0
SECTION
  2
ENTITIES
  0
TEXT
 10
1
  1
Hello
  0
LINE
 11
2
  0
ENDSEC
  0
EOF

=== out
Text: "Hello"
      at x = 1 y = 0 z = 0 height = 0 rotation = 0
LINE: x1=0 y1=0 z1=0
      x2=2 y2=0 z2=0

