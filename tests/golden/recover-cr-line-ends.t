A file whose lines end in CR alone (no line feed in its first 64 KiB, and
a CR there): from there on CR LF, CR and LF each end one line.
=== args
-r
in
=== in.dxf escaped
  0\x0dSECTION\x0d  2\x0dENTITIES\x0d  0\x0dLINE\x0d  8\x0dWALLS\x0d 10\x0d1.5\x0d 20\x0d2.0\x0d 30\x0d0.0\x0d 11\x0d4.0\x0d 21\x0d6.25\x0d 31\x0d0.0\x0d  0\x0dCIRCLE\x0d  8\x0dPIPES\x0d 10\x0d3.0\x0d 20\x0d3.0\x0d 40\x0d0.75\x0d 39\x0d12.0\x0d  0\x0dINSERT\x0d  2\x0dVALVE\x0d  0\x0dENDSEC\x0d  0\x0dEOF\x0d
=== out
LINE: x1=1.5 y1=2 z1=0
      x2=4 y2=6.25 z2=0
Circle (cylinder): center at x = 3 y = 3 z = 0 radius = 0.75
                   normal dir = 0 0 1
                   height = 12
Insert: block VALVE at x = 0 y = 0 z = 0
        scale = 1 1 1 rotation = 0

=== err
in.dxf:1: mended: lines end in CR: read so
in.dxf: 1 mend, 0 records dropped

=== status
3
=== ascii-only
