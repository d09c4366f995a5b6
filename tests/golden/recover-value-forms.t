With --recover, a real written with a decimal comma is read as with a
point, and an integer written as a whole real as that integer; each mend
is listed at its value line, the status is 3.
=== args
-r
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LINE
 10
-6,63671875
 20
1
 70
1.0
  0
ENDSEC
  0
EOF

=== out
LINE: x1=-6.63672 y1=1 z1=0
      x2=0 y2=0 z2=0

=== err
in.dxf:8: mended: value '-6,63671875' of group 10 read as -6.63671875
in.dxf:12: mended: value '1.0' of group 70 read as 1
in.dxf: 2 mends, 0 records dropped

=== status
3
=== ascii-only
