--recover --dxf writes a mended value in the normal form, every other
line as it was read.
=== args
-r
--dxf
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
  0
SECTION
  2
ENTITIES
  0
LINE
 10
-6.63671875
 20
1
 70
1
  0
ENDSEC
  0
EOF

=== err
in.dxf:8: mended: value '-6,63671875' of group 10 read as -6.63671875
in.dxf:12: mended: value '1.0' of group 70 read as 1
in.dxf: 2 mends, 0 records dropped

=== status
3
=== ascii-only
