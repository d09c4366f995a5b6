16-bit edges 32767 and -32768 are accepted (the mesh counts print them);
an integer value may have blanks around it and a plus sign.
=== args
-m
in
=== in.dxf escaped
  0
SECTION
  2
ENTITIES
  0
POLYLINE
 70
  +16\x09
 71
32767
 72
-32768
  0
SEQEND
  0
ENDSEC
  0
EOF

=== out
Polyline: This is a 3D Polygon Mesh
          With M=32767 (Open), N=-32768 (Open)
          No smooth surface fitted
End of Polyline.

