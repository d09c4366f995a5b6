--svg leaders: a LEADER is its vertices joined, with a closed filled
arrowhead at the first vertex where 71 is 1, pointing away from the
second: $DIMASZ long times $DIMSCALE (0.5 times 4 here) and a third of
that wide. Where 71 is 0 it has none.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
HEADER
  9
$DIMASZ
 40
0.5
  9
$DIMSCALE
 40
4
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
LEADER
  8
0
 71
1
 76
3
 10
0
 20
0
 30
0
 10
4
 20
3
 30
0
 10
10
 20
3
 30
0
  0
LEADER
  8
0
 71
0
 76
2
 10
0
 20
-5
 30
0
 10
10
 20
-5
 30
0
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-0.2 -3.2 10.4 8.4" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-0.2" y="-3.2" width="10.4" height="8.4" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M0 0L4 -3L10 -3" vector-effect="non-scaling-stroke"/>
<path d="M0 0L1.4 -1.46666667L1.8 -0.933333333Z" stroke="none" fill="currentColor"/>
<path d="M0 5L10 5" vector-effect="non-scaling-stroke"/>
</g>
</svg>

