--svg layers: the entities in file order, a group for each run of them on
one layer, so that a layer may have several groups, each named in
data-layer (escaped) and coloured by its colour number; an entity of BYLAYER
colour (256, or no 62) takes its group's, any other colour is its own (7
black, BYBLOCK outside a block black). A layer that is off (a negative
colour) or frozen (70 & 1) has nothing drawn and no group; a colour that is
not one of 1-255 is 7. Layer names are found in either case; an entity
without a layer is on layer 0.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
TABLES
  0
TABLE
  2
LAYER
 70
5
  0
LAYER
  2
Walls
 70
0
 62
1
  0
LAYER
  2
Off
 70
0
 62
-3
  0
LAYER
  2
Frozen
 70
1
 62
5
  0
LAYER
  2
A&B<"x">
 70
0
 62
256
  0
LAYER
  2
0
 70
0
 62
7
  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
LINE
  8
Walls
 10
0
 20
0
 11
10
 21
0
  0
LINE
  8
walls
 10
0
 20
1
 11
10
 21
1
 62
3
  0
LINE
  8
Off
 10
0
 20
2
 11
10
 21
2
  0
LINE
  8
Frozen
 10
0
 20
3
 11
10
 21
3
  0
LINE
  8
A&B<"x">
 10
0
 20
4
 11
10
 21
4
  0
LINE
  8
Unlisted
 10
0
 20
5
 11
10
 21
5
 62
256
  0
LINE
 10
0
 20
6
 11
10
 21
6
 62
7
  0
LINE
  8
0
 10
0
 20
7
 11
10
 21
7
 62
0
  0
LINE
  8
Unlisted
 10
0
 20
8
 11
10
 21
8
 62
-5
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-0.2 -8.2 10.4 8.4" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-0.2" y="-8.2" width="10.4" height="8.4" fill="#ffffff"/>
<g data-layer="Walls" color="#ff0000" stroke="currentColor">
<path d="M0 0L10 0" vector-effect="non-scaling-stroke"/>
<path d="M0 -1L10 -1" stroke="#00ff00" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="A&amp;B&lt;&quot;x&quot;&gt;" color="#000000" stroke="currentColor">
<path d="M0 -4L10 -4" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="Unlisted" color="#000000" stroke="currentColor">
<path d="M0 -5L10 -5" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M0 -6L10 -6" stroke="#000000" vector-effect="non-scaling-stroke"/>
<path d="M0 -7L10 -7" stroke="#000000" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="Unlisted" color="#000000" stroke="currentColor">
<path d="M0 -8L10 -8" stroke="#0000ff" vector-effect="non-scaling-stroke"/>
</g>
</svg>

