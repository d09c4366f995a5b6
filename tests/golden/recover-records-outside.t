A record outside a section whose name belongs to one: that section is
opened there, its SECTION lost; --dxf adds it.
=== args
-r
in
=== in.dxf
  0
LINE
 10
1
 11
2
  0
ENDSEC
  0
EOF

=== out
LINE: x1=1 y1=0 z1=0
      x2=2 y2=0 z2=0

=== err
in.dxf:1: mended: records outside a section at line 1: read as the ENTITIES section
in.dxf: 1 mend, 0 records dropped

=== status
3
