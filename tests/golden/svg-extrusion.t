--svg brings entities from their own coordinate system to the world's by
the arbitrary-axis rule: with extrusion 0 0 -1 the OCS x axis is the
world's -x, so a CIRCLE at OCS (-60,85) is drawn at (60,85), an ARC from 0
to 90 degrees turns clockwise in the world, and an LWPOLYLINE's bulge turns
the other way. A CIRCLE whose normal is 1 0 0 is seen edge-on, as a line;
one tilted 45 degrees about x is an ellipse. LINE, POINT and 3DFACE are in
world coordinates whatever their extrusion.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
CIRCLE
 10
-60
 20
85
 30
0
 40
10
210
0
220
0
230
-1
  0
ARC
 10
-60
 20
85
 30
0
 40
6
 50
0
 51
90
210
0
220
0
230
-1
  0
LWPOLYLINE
 90
2
 70
0
 10
-40
 20
85
 42
1
 10
-30
 20
85
210
0
220
0
230
-1
  0
CIRCLE
 10
0
 20
0
 30
100
 40
5
210
1
220
0
230
0
  0
CIRCLE
 10
0
 20
0
 30
0
 40
5
210
0
220
-1
230
1
  0
LINE
 10
0
 20
0
 11
10
 21
0
210
0
220
0
230
-1
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-7.1 -97.1 109.2 104.2" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-7.1" y="-97.1" width="109.2" height="104.2" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<circle cx="60" cy="-85" r="10" vector-effect="non-scaling-stroke"/>
<path d="M54 -85A6 6 0 0 1 60 -91" vector-effect="non-scaling-stroke"/>
<path d="M40 -85A5 5 0 0 1 30 -85" vector-effect="non-scaling-stroke"/>
<path d="M100 5L100 -5" vector-effect="non-scaling-stroke"/>
<ellipse cx="0" cy="0" rx="5" ry="3.53553391" vector-effect="non-scaling-stroke"/>
<path d="M0 0L10 0" vector-effect="non-scaling-stroke"/>
</g>
</svg>

