--svg where a section ends what is open in it: a POLYLINE without its
SEQEND is drawn all the same, and a BLOCK without its ENDBLK ends with its
BLOCKS section, so that a LINE of a later BLOCKS section outside any block
belongs to none and is not drawn with the insert.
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
OPEN
  0
LINE
 10
0
 20
0
 11
1
 21
0
  0
ENDSEC
  0
SECTION
  2
BLOCKS
  0
LINE
 10
0
 20
5
 11
1
 21
5
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
INSERT
  2
OPEN
 10
0
 20
1
  0
POLYLINE
 66
1
 70
0
  0
VERTEX
 10
0
 20
2
  0
VERTEX
 10
1
 20
3
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-0.04 -3.04 1.08 2.08" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-0.04" y="-3.04" width="1.08" height="2.08" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M0 -1L1 -1" vector-effect="non-scaling-stroke"/>
<path d="M0 -2L1 -3" vector-effect="non-scaling-stroke"/>
</g>
</svg>

