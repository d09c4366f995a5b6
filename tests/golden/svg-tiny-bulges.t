--svg: a segment of a polyline ends exactly at its vertex whatever its
bulge: bulges of 1e-17, 1e-18, 1e-30 and -1e-10 stray from the chord by
less than a billionth of it and are drawn straight; one of 2e-9 is an arc
whose centre lies 10^9 away, ending at its vertex all the same, as does
an ordinary bulge of 0.5.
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
3
 10
100
 20
200
 42
1e-17
 10
110
 20
200
 10
110
 20
210
  0
LWPOLYLINE
 90
3
 10
100
 20
200
 42
1e-18
 10
110
 20
200
 10
110
 20
210
  0
LWPOLYLINE
 90
3
 10
100
 20
200
 42
1e-30
 10
110
 20
200
 10
110
 20
210
  0
LWPOLYLINE
 90
3
 10
100
 20
200
 42
-1e-10
 10
110
 20
200
 10
110
 20
210
  0
LWPOLYLINE
 90
3
 10
100
 20
200
 42
2e-9
 10
110
 20
200
 10
110
 20
210
  0
LWPOLYLINE
 90
3
 10
100
 20
200
 42
0.5
 10
110
 20
200
 10
110
 20
210
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="99.75 -210.25 10.5 13" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="99.75" y="-210.25" width="10.5" height="13" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M100 -200L110 -200L110 -210" vector-effect="non-scaling-stroke"/>
<path d="M100 -200L110 -200L110 -210" vector-effect="non-scaling-stroke"/>
<path d="M100 -200L110 -200L110 -210" vector-effect="non-scaling-stroke"/>
<path d="M100 -200L110 -200L110 -210" vector-effect="non-scaling-stroke"/>
<path d="M100 -200A1250000000 1250000000 0 0 0 110 -200L110 -210" vector-effect="non-scaling-stroke"/>
<path d="M100 -200A6.25 6.25 0 0 0 110 -200L110 -210" vector-effect="non-scaling-stroke"/>
</g>
</svg>

