--svg MTEXT in a frame of its height (40), the height of its capitals: its
first baseline one height below the point for the top row of attachments
(71 = 1-3), the block from there to the last baseline centred on it for the
middle row and ending on it for the bottom row; left, centre and right by
the column. Lines are 5/3 of the height apart times the spacing factor (44).
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
MTEXT
 10
0
 20
0
 40
2
 71
1
 44
1
  1
Top\Pleft
  0
MTEXT
 10
0
 20
-10
 40
2
 71
5
 44
1
  1
Middle\Pcentre\Pthree
  0
MTEXT
 10
0
 20
-20
 40
2
 71
9
 44
1
  1
Bottom\Pright
  0
MTEXT
 10
0
 20
-30
 40
2
 71
7
 44
2
  1
Spaced\Pby two
  0
MTEXT
 10
0
 20
-40
 40
2
 71
4
 44
1
  1
One
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-11.3179702 -1.75970192 22.6359404 44.3391341" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-11.3179702" y="-1.75970192" width="22.6359404" height="44.3391341" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<text transform="matrix(2 0 0 2 0 0)" font-size="1.45351" stroke="none" fill="currentColor"><tspan x="0" y="1">Top</tspan><tspan x="0" y="2.66666667">left</tspan></text>
<text transform="matrix(2 0 0 2 0 10)" font-size="1.45351" text-anchor="middle" stroke="none" fill="currentColor"><tspan x="0" y="-1.16666667">Middle</tspan><tspan x="0" y="0.5">centre</tspan><tspan x="0" y="2.16666667">three</tspan></text>
<text transform="matrix(2 0 0 2 0 20)" font-size="1.45351" text-anchor="end" stroke="none" fill="currentColor"><tspan x="0" y="-1.66666667">Bottom</tspan><tspan x="0" y="0">right</tspan></text>
<text transform="matrix(2 0 0 2 0 30)" font-size="1.45351" stroke="none" fill="currentColor"><tspan x="0" y="-3.33333333">Spaced</tspan><tspan x="0" y="0">by two</tspan></text>
<text transform="matrix(2 0 0 2 0 40)" font-size="1.45351" stroke="none" fill="currentColor" y="0.5">One</text>
</g>
</svg>

