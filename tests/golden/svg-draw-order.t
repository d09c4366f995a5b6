--svg draws the entities in file order, each run of them on one layer a
group of its own: a circle between arcs of another layer lies between them,
so a layer has as many groups as runs ("Arcs" and "arcs" are one layer). A
block's entities come where its INSERT stands, its layer 0 entities on the
INSERT's layer and in the same run. A layer that the LAYER table, coming
after ENTITIES, turns off has its run left out, and it does not widen the
view box.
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
PAIR
 10
0
 20
0
  0
LINE
  8
0
 10
0
 20
0
 11
1
 21
0
  0
LINE
  8
Marks
 10
0
 20
1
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
ARC
  8
Arcs
 10
0
 20
0
 40
2
 50
0
 51
180
  0
CIRCLE
  8
Dots
 10
0
 20
0
 40
1
  0
ARC
  8
Arcs
 10
0
 20
0
 40
3
 50
0
 51
180
  0
ARC
  8
arcs
 10
0
 20
0
 40
4
 50
0
 51
180
  0
INSERT
  8
Arcs
  2
PAIR
 10
5
 20
0
  0
LINE
  8
Late
 10
-9
 20
-9
 11
-8
 21
-8
  0
CIRCLE
  8
Dots
 10
0
 20
0
 40
0.5
  0
ENDSEC
  0
SECTION
  2
TABLES
  0
TABLE
  2
LAYER
  0
LAYER
  2
Late
 70
0
 62
-1
  0
ENDTAB
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-4.2 -4.2 10.4 5.4" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-4.2" y="-4.2" width="10.4" height="5.4" fill="#ffffff"/>
<g data-layer="Arcs" color="#000000" stroke="currentColor">
<path d="M2 0A2 2 0 0 0 -2 0" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="Dots" color="#000000" stroke="currentColor">
<circle cx="0" cy="0" r="1" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="Arcs" color="#000000" stroke="currentColor">
<path d="M3 0A3 3 0 0 0 -3 0" vector-effect="non-scaling-stroke"/>
<path d="M4 0A4 4 0 0 0 -4 0" vector-effect="non-scaling-stroke"/>
<path d="M5 0L6 0" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="Marks" color="#000000" stroke="currentColor">
<path d="M5 -1L6 -1" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="Dots" color="#000000" stroke="currentColor">
<circle cx="0" cy="0" r="0.5" vector-effect="non-scaling-stroke"/>
</g>
</svg>

