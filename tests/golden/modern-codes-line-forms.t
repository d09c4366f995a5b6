Code lines: blanks around, a plus sign, a leading zero.
=== args
-m
in
=== in.dxf escaped
  0
SECTION
  2
ENTITIES
  0
POINT
  +10 \x20
1
\x0920\x09
2
030
3
0
ENDSEC
0
EOF

=== out
Point at 1,2,3

