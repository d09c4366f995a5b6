CR LF line ends read exactly like line feeds alone.
=== in.dxf crlf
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
TEXT
  1
NOTE
  0
ENDSEC
  0
EOF
=== out
Point at 1.5,2,-3
Text

