--dxf writes a file of CR line ends with LF line ends.
=== args
-r
--dxf
in
=== in.dxf escaped
  0\x0dSECTION\x0d  2\x0dENTITIES\x0d  0\x0dLINE\x0d  8\x0dWALLS\x0d 10\x0d1.5\x0d 20\x0d2.0\x0d 30\x0d0.0\x0d 11\x0d4.0\x0d 21\x0d6.25\x0d 31\x0d0.0\x0d  0\x0dCIRCLE\x0d  8\x0dPIPES\x0d 10\x0d3.0\x0d 20\x0d3.0\x0d 40\x0d0.75\x0d 39\x0d12.0\x0d  0\x0dINSERT\x0d  2\x0dVALVE\x0d  0\x0dENDSEC\x0d  0\x0dEOF\x0d
=== out
  0
SECTION
  2
ENTITIES
  0
LINE
  8
WALLS
 10
1.5
 20
2.0
 30
0.0
 11
4.0
 21
6.25
 31
0.0
  0
CIRCLE
  8
PIPES
 10
3.0
 20
3.0
 40
0.75
 39
12.0
  0
INSERT
  2
VALVE
  0
ENDSEC
  0
EOF

=== err
in.dxf:1: mended: lines end in CR: read so
in.dxf: 1 mend, 0 records dropped

=== status
3
=== ascii-only
