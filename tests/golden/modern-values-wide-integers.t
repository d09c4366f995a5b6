32-bit, 64-bit and boolean groups at the edges of their ranges are well
formed and change nothing printed.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LINE
 90
2147483647
 91
-2147483648
160
9223372036854775807
161
-9223372036854775808
290
255
291
0
1071
-2147483648
420
16777215
 11
1
  0
ENDSEC
  0
EOF

=== out
LINE: x1=0 y1=0 z1=0
      x2=1 y2=0 z2=0

