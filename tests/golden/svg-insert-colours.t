--svg colours and layers inside blocks: an entity on layer 0 is drawn on
the layer of its INSERT, in that layer's colour when it is BYLAYER; a
BYBLOCK (0) entity takes the colour of its INSERT, which may itself be
BYLAYER or, nested, BYBLOCK; an entity on a layer of its own keeps it.
With its INSERT on a layer that is off, a block's layer 0 entities are not
drawn but those on their own layers are; on a frozen layer none is. Each
copy's entities come in their block's order where its INSERT stands, each
run of them on one layer in a group of its own.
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
4
  0
LAYER
  2
Doors
 70
0
 62
3
  0
LAYER
  2
Frames
 70
0
 62
5
  0
LAYER
  2
Off
 70
0
 62
-1
  0
LAYER
  2
Frozen
 70
1
 62
4
  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
BLOCKS
  0
BLOCK
  8
0
  2
DOOR
 70
0
 10
0
 20
0
 30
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
0
 62
0
 10
0
 20
1
 11
1
 21
1
  0
LINE
  8
Frames
 10
0
 20
2
 11
1
 21
2
  0
LINE
  8
Frames
 62
0
 10
0
 20
3
 11
1
 21
3
  0
ENDBLK
  0
BLOCK
  8
0
  2
WING
 70
0
 10
0
 20
0
 30
0
  0
INSERT
  2
DOOR
  8
0
 62
0
 10
0
 20
0
  0
ENDBLK
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
INSERT
  2
DOOR
  8
Doors
 10
0
 20
0
  0
INSERT
  2
DOOR
  8
Doors
 62
1
 10
2
 20
0
  0
INSERT
  2
WING
  8
Doors
 62
6
 10
4
 20
0
  0
INSERT
  2
DOOR
  8
Off
 62
1
 10
6
 20
0
  0
INSERT
  2
DOOR
  8
Frozen
 10
8
 20
0
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-0.14 -3.14 7.28 3.28" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-0.14" y="-3.14" width="7.28" height="3.28" fill="#ffffff"/>
<g data-layer="Doors" color="#00ff00" stroke="currentColor">
<path d="M0 0L1 0" vector-effect="non-scaling-stroke"/>
<path d="M0 -1L1 -1" stroke="#00ff00" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="Frames" color="#0000ff" stroke="currentColor">
<path d="M0 -2L1 -2" vector-effect="non-scaling-stroke"/>
<path d="M0 -3L1 -3" stroke="#00ff00" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="Doors" color="#00ff00" stroke="currentColor">
<path d="M2 0L3 0" vector-effect="non-scaling-stroke"/>
<path d="M2 -1L3 -1" stroke="#ff0000" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="Frames" color="#0000ff" stroke="currentColor">
<path d="M2 -2L3 -2" vector-effect="non-scaling-stroke"/>
<path d="M2 -3L3 -3" stroke="#ff0000" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="Doors" color="#00ff00" stroke="currentColor">
<path d="M4 0L5 0" vector-effect="non-scaling-stroke"/>
<path d="M4 -1L5 -1" stroke="#ff00ff" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="Frames" color="#0000ff" stroke="currentColor">
<path d="M4 -2L5 -2" vector-effect="non-scaling-stroke"/>
<path d="M4 -3L5 -3" stroke="#ff00ff" vector-effect="non-scaling-stroke"/>
<path d="M6 -2L7 -2" vector-effect="non-scaling-stroke"/>
<path d="M6 -3L7 -3" stroke="#ff0000" vector-effect="non-scaling-stroke"/>
</g>
</svg>

