--svg bulges as true arcs: a bulge of 1 is a half circle (from (0,0) to
(2,0) counter-clockwise, under the chord: sweep flag 0 as the document's y
points down), -1 the other half, 0.5 a smaller arc; an arc of more than
half a turn is drawn in two halves. A closed polyline with a bulge on its
last vertex closes with that arc. A POLYLINE's vertices bulge alike; its
elevation (30) and the frame points of a spline fit (VERTEX 70 & 16) do not
show in the plan.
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
 90
4
 70
0
 10
0
 20
0
 42
1
 10
2
 20
0
 42
-1
 10
4
 20
0
 42
0.5
 10
6
 20
0
  0
LWPOLYLINE
 90
2
 70
0
 10
0
 20
3
 42
2.414213562373095
 10
2
 20
3
  0
LWPOLYLINE
 90
3
 70
1
 10
0
 20
6
 10
4
 20
6
 10
4
 20
8
 42
1
  0
POLYLINE
 66
1
 10
0
 20
0
 30
0
 70
0
 30
5
  0
VERTEX
 10
0
 20
10
 30
0
 42
1
  0
VERTEX
 10
2
 20
10
 30
0
 42
0
  0
VERTEX
 10
4
 20
10
 30
0
 42
0
 70
16
  0
VERTEX
 10
4
 20
12
 30
0
  0
SEQEND
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-0.674213562 -12.26 6.93421356 13.52" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-0.674213562" y="-12.26" width="6.93421356" height="13.52" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M0 0A1 1 0 0 0 2 0A1 1 0 0 1 4 0A1.25 1.25 0 0 0 6 0" vector-effect="non-scaling-stroke"/>
<path d="M0 -3A1.41421356 1.41421356 0 0 0 1 -0.585786438A1.41421356 1.41421356 0 0 0 2 -3" vector-effect="non-scaling-stroke"/>
<path d="M0 -6L4 -6L4 -8A2.23606798 2.23606798 0 0 0 0 -6Z" vector-effect="non-scaling-stroke"/>
<path d="M0 -10A1 1 0 0 0 2 -10L4 -12" vector-effect="non-scaling-stroke"/>
</g>
</svg>

