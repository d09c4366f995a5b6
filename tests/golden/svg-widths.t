--svg widths: a polyline of one width all along, an LWPOLYLINE's
constant width (43) or a POLYLINE's vertices' equal widths (40, 41, which
its own 40 and 41 give by default), is one stroke of that width in
drawing units, which grows with the zoom, its ends cut square and its
corners mitred; a closed one is closed as a path. Where a vertex's
widths differ, its segment is a filled outline of its own between the
two widths, and the segments around it are strokes of their own (a
hairline where the width is 0). The view box holds the strokes' width.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LWPOLYLINE
  8
0
 90
3
 70
1
 43
2
 10
0
 20
0
 10
10
 20
0
 10
10
 20
10
  0
LWPOLYLINE
  8
0
 90
3
 70
0
 10
20
 20
0
 40
1
 41
1
 10
30
 20
0
 40
4
 41
0
 10
40
 20
0
  0
POLYLINE
  8
0
 66
1
 70
0
 40
0.5
 41
0.5
  0
VERTEX
  8
0
 10
0
 20
20
  0
VERTEX
  8
0
 10
10
 20
20
 42
1
  0
VERTEX
  8
0
 10
10
 20
30
  0
SEQEND
  8
0
  0
POLYLINE
  8
0
 66
1
 70
0
  0
VERTEX
  8
0
 10
20
 20
20
 40
0
 41
2
  0
VERTEX
  8
0
 10
30
 20
20
  0
SEQEND
  8
0
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-1.82 -31.07 42.64 33.89" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-1.82" y="-31.07" width="42.64" height="33.89" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M0 0L10 0L10 -10Z" stroke-width="2" stroke-linecap="butt" stroke-linejoin="miter"/>
<path d="M20 0L30 0" stroke-width="1" stroke-linecap="butt" stroke-linejoin="miter"/>
<path d="M30 -2L40 0L40 0L30 2Z" stroke="none" fill="currentColor"/>
<path d="M0 -20L10 -20A5 5 0 0 0 10 -30" stroke-width="0.5" stroke-linecap="butt" stroke-linejoin="miter"/>
<path d="M20 -20L30 -21L30 -19L20 -20Z" stroke="none" fill="currentColor"/>
</g>
</svg>

