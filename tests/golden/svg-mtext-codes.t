--svg: an MTEXT's chunks and its 1 are joined before they are decoded, so
a \U+ escape split across them is one character; %%d, %%p, %%c and %%%
show as in a TEXT; a backslash before a letter that is no formatting code
(\x) is shown with it, as text.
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
1
 71
1
  3
Split \U+00
  1
B0 at 45%%d, \xc4 \Pnext
  0
MTEXT
 10
0
 20
-5
 40
1
  1
%%p0.5 %%c20 100%%%
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-0.366285309 -0.819798439 19.0468361 7.54946203" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-0.366285309" y="-0.819798439" width="19.0468361" height="7.54946203" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<text transform="matrix(1 0 0 1 0 0)" font-size="1.45351" stroke="none" fill="currentColor"><tspan x="0" y="1">Split ° at 45°, \xc4 </tspan><tspan x="0" y="2.66666667">next</tspan></text>
<text transform="matrix(1 0 0 1 0 5)" font-size="1.45351" stroke="none" fill="currentColor" y="1">±0.5 ⌀20 100%</text>
</g>
</svg>

