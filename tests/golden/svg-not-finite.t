--svg: an entity whose geometry overflows a double is not drawn, and one
comment after the drawing counts such entities; everything else is. A
bulge of 1e154, a CIRCLE radius and an ELLIPSE ratio of 1e308, a TEXT
1e300 high and as wide, the third copy of an array insert 1e308 apart,
and a block whose base point lies at 1e308 inserted at -1e308 each come
out as inf or NaN; the first two copies, a CIRCLE of radius 1e308 and the two LINEs are
drawn.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
BLOCKS
  0
BLOCK
  2
SQUARE
 10
0
 20
0
  0
LINE
  8
L
 10
0
 20
0
 11
1
 21
1
  0
ENDBLK
  0
BLOCK
  2
FAR
 10
1e308
 20
0
  0
LINE
  8
L
 10
0
 20
0
 11
1
 21
1
  0
ENDBLK
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
LINE
  8
L
 10
0
 20
0
 11
10
 21
10
  0
LWPOLYLINE
 90
3
 10
0
 20
0
 42
1e154
 10
10
 20
0
 10
10
 20
10
  0
CIRCLE
 10
5
 20
5
 40
1e308
  0
ELLIPSE
 10
5
 20
5
 11
2
 21
0
 40
1e308
  0
TEXT
 10
1
 20
1
 40
1e300
 41
1e300
  1
big
  0
INSERT
  2
SQUARE
 10
0
 20
0
 70
3
 71
1
 44
1e308
 45
1
  0
INSERT
  2
FAR
 10
-1e308
 20
0
  0
LINE
  8
L
 10
10
 20
0
 11
0
 21
10
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-1.04e+308 -1.04e+308 1.79769313e+308 1.79769313e+308" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-1.04e+308" y="-1.04e+308" width="1.79769313e+308" height="1.79769313e+308" fill="#ffffff"/>
<g data-layer="L" color="#000000" stroke="currentColor">
<path d="M0 0L10 -10" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="0" color="#000000" stroke="currentColor">
<circle cx="5" cy="-5" r="1e+308" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="L" color="#000000" stroke="currentColor">
<path d="M0 0L1 -1" vector-effect="non-scaling-stroke"/>
<path d="M1e+308 0L1e+308 -1" vector-effect="non-scaling-stroke"/>
<path d="M10 0L0 -10" vector-effect="non-scaling-stroke"/>
</g>
<!-- 5 entities not drawn: their geometry is past what a double holds -->
</svg>

