Nothing after EOF is read: not a code line, a NUL byte, an unknown code,
an overflowing real, an odd line count.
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
 10
1
  0
ENDSEC
  0
EOF
not a code line
\0
 80
1e999
  0
=== out
Point at 1,0,0

