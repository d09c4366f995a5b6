--svg draws an INSERT as its block's entities: moved so that the block's
base point (1,0) lies on the insertion point, scaled (41, 42, 43), turned
(50) and mirrored by a negative scale; a circle scaled unevenly is an
ellipse. An array (70 columns, 71 rows, 44 and 45 apart) draws a copy in
each place, turned with the insert. A block's INSERTs are drawn too, the
placements multiplied: PAIR holds two arrows, one mirrored. A DIMENSION
draws its block (2) where it lies.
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
  8
0
  2
ARROW
 70
0
 10
1
 20
0
 30
0
  0
LINE
 10
0
 20
0
 11
2
 21
0
  0
LINE
 10
2
 20
0
 11
1.5
 21
0.5
  0
CIRCLE
 10
0
 20
0
 40
0.25
  0
ENDBLK
  0
BLOCK
  8
0
  2
PAIR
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
ARROW
 10
0
 20
0
  0
INSERT
  2
ARROW
 10
0
 20
2
 41
-1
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
ARROW
 10
10
 20
0
  0
INSERT
  2
ARROW
 10
10
 20
5
 41
2
 42
1
 50
90
  0
INSERT
  2
ARROW
 10
20
 20
0
 70
2
 71
2
 44
3
 45
1
 50
90
  0
INSERT
  2
PAIR
 10
30
 20
0
 41
2
 42
2
 43
2
  0
DIMENSION
  2
ARROW
 10
0
 20
0
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-1.925 -7.675 35.1 9.6" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-1.925" y="-7.675" width="35.1" height="9.6" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M9 0L11 0" vector-effect="non-scaling-stroke"/>
<path d="M11 0L10.5 -0.5" vector-effect="non-scaling-stroke"/>
<circle cx="9" cy="0" r="0.25" vector-effect="non-scaling-stroke"/>
<path d="M10 -3L10 -7" vector-effect="non-scaling-stroke"/>
<path d="M10 -7L9.5 -6" vector-effect="non-scaling-stroke"/>
<ellipse cx="10" cy="-3" rx="0.5" ry="0.25" transform="rotate(-90 10 -3)" vector-effect="non-scaling-stroke"/>
<path d="M20 1L20 -1" vector-effect="non-scaling-stroke"/>
<path d="M20 -1L19.5 -0.5" vector-effect="non-scaling-stroke"/>
<circle cx="20" cy="1" r="0.25" vector-effect="non-scaling-stroke"/>
<path d="M20 -2L20 -4" vector-effect="non-scaling-stroke"/>
<path d="M20 -4L19.5 -3.5" vector-effect="non-scaling-stroke"/>
<circle cx="20" cy="-2" r="0.25" vector-effect="non-scaling-stroke"/>
<path d="M19 1L19 -1" vector-effect="non-scaling-stroke"/>
<path d="M19 -1L18.5 -0.5" vector-effect="non-scaling-stroke"/>
<circle cx="19" cy="1" r="0.25" vector-effect="non-scaling-stroke"/>
<path d="M19 -2L19 -4" vector-effect="non-scaling-stroke"/>
<path d="M19 -4L18.5 -3.5" vector-effect="non-scaling-stroke"/>
<circle cx="19" cy="-2" r="0.25" vector-effect="non-scaling-stroke"/>
<path d="M28 0L32 0" vector-effect="non-scaling-stroke"/>
<path d="M32 0L31 -1" vector-effect="non-scaling-stroke"/>
<circle cx="28" cy="0" r="0.5" vector-effect="non-scaling-stroke"/>
<path d="M32 -4L28 -4" vector-effect="non-scaling-stroke"/>
<path d="M28 -4L29 -5" vector-effect="non-scaling-stroke"/>
<circle cx="32" cy="-4" r="0.5" vector-effect="non-scaling-stroke"/>
<path d="M-1 0L1 0" vector-effect="non-scaling-stroke"/>
<path d="M1 0L0.5 -0.5" vector-effect="non-scaling-stroke"/>
<circle cx="-1" cy="0" r="0.25" vector-effect="non-scaling-stroke"/>
</g>
</svg>

