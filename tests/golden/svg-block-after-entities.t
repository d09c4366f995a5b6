--svg draws an INSERT of a block defined after ENTITIES in its place all the
same: once the drawing has been read, the block's entities go where the
INSERT stands among the others, its layer 0 entities on the INSERT's layer.
An INSERT of a block the drawing lacks draws nothing and leaves the run
around it whole: the lines on A after it are one group.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LINE
  8
A
 10
0
 20
0
 11
1
 21
0
  0
INSERT
  8
C
  2
LATER
 10
0
 20
2
  0
LINE
  8
A
 10
0
 20
4
 11
1
 21
4
  0
INSERT
  8
A
  2
NOWHERE
 10
0
 20
0
  0
LINE
  8
A
 10
0
 20
5
 11
1
 21
5
  0
INSERT
  8
A
  2
LATER
 10
3
 20
0
  0
ENDSEC
  0
SECTION
  2
BLOCKS
  0
BLOCK
  2
LATER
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
1
  0
CIRCLE
  8
B
 10
0
 20
0
 40
1
  0
ENDBLK
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-1.12 -5.12 5.24 6.24" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-1.12" y="-5.12" width="5.24" height="6.24" fill="#ffffff"/>
<g data-layer="A" color="#000000" stroke="currentColor">
<path d="M0 0L1 0" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="C" color="#000000" stroke="currentColor">
<path d="M0 -2L1 -3" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="B" color="#000000" stroke="currentColor">
<circle cx="0" cy="-2" r="1" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="A" color="#000000" stroke="currentColor">
<path d="M0 -4L1 -4" vector-effect="non-scaling-stroke"/>
<path d="M0 -5L1 -5" vector-effect="non-scaling-stroke"/>
<path d="M3 0L4 -1" vector-effect="non-scaling-stroke"/>
</g>
<g data-layer="B" color="#000000" stroke="currentColor">
<circle cx="3" cy="0" r="1" vector-effect="non-scaling-stroke"/>
</g>
<!-- block "NOWHERE" not drawn: the drawing has no such block -->
</svg>

