--svg on one LINE: the document's frame. The plan's y points up, the
document's down, so y=10 is written -10; the view box is the extent drawn
with a margin of 2% of its larger side; a stroke is one pixel wide at any
zoom.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LINE
  8
0
 10
0
 20
10
 30
0
 11
100
 21
10
 31
0
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-2 -12 104 4" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-2" y="-12" width="104" height="4" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M0 -10L100 -10" vector-effect="non-scaling-stroke"/>
</g>
</svg>

