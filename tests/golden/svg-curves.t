--svg curves: an ARC turns counter-clockwise from 50 to 51, across 0
degrees too, and one whose angles are equal is a whole circle; an arc of
more than half a turn is drawn in two halves. An ELLIPSE from its centre,
its major axis (11, 21, 31) and ratio (40), whole or between its
parameters (41, 42), turned by its axis; an end parameter of a whole turn
written short of or past 2 pi is a whole turn. A SPLINE whose control
points give no curve (these have no knots) through its fit points when it
has them (two: their line), else along its control polygon, closed by 70
& 1.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ARC
 10
0
 20
0
 40
1
 50
350
 51
10
  0
ARC
 10
3
 20
0
 40
1
 50
90
 51
0
  0
ARC
 10
6
 20
0
 40
1
 50
45
 51
45
  0
ELLIPSE
 10
0
 20
5
 30
0
 11
2
 21
0
 31
0
 40
0.5
 41
0
 42
6.28319
  0
ELLIPSE
 10
5
 20
5
 30
0
 11
0
 21
2
 31
0
 40
0.5
 41
0
 42
1.5707963267948966
  0
ELLIPSE
 10
10
 20
5
 30
0
 11
1
 21
1
 31
0
 40
0.5
 41
0
 42
6.283185307179586
  0
SPLINE
 70
8
 71
3
 10
0
 20
10
 30
0
 10
1
 20
12
 30
0
 10
2
 20
10
 30
0
 11
0
 21
10
 31
0
 11
2
 21
10
 31
0
  0
SPLINE
 70
9
 71
3
 10
5
 20
10
 30
0
 10
6
 20
12
 30
0
 10
7
 20
10
 30
0
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-2.26236068 -12.2623607 13.6427553 13.5247214" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="sans-serif">
<rect x="-2.26236068" y="-12.2623607" width="13.6427553" height="13.5247214" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M0.984807753 0.173648178A1 1 0 0 0 0.984807753 -0.173648178" vector-effect="non-scaling-stroke"/>
<path d="M3 -1A1 1 0 0 0 2.29289322 0.707106781A1 1 0 0 0 4 0" vector-effect="non-scaling-stroke"/>
<circle cx="6" cy="0" r="1" vector-effect="non-scaling-stroke"/>
<ellipse cx="0" cy="-5" rx="2" ry="1" vector-effect="non-scaling-stroke"/>
<path d="M5 -7A2 1 -90 0 0 4 -5" vector-effect="non-scaling-stroke"/>
<ellipse cx="10" cy="-5" rx="1.41421356" ry="0.707106781" transform="rotate(-45 10 -5)" vector-effect="non-scaling-stroke"/>
<path d="M0 -10L2 -10" vector-effect="non-scaling-stroke"/>
<path d="M5 -10L6 -12L7 -10Z" vector-effect="non-scaling-stroke"/>
</g>
</svg>

