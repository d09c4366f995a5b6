--svg: a drawing that spans more than the largest double still gets a
finite view box, held to what a double holds: two LINE ends, a SOLID's
corners at +-1e308 and a TEXT 1e308 high, whose box reaches past them.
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
 10
-1e308
 20
-1e308
 11
1e308
 21
1e308
  0
SOLID
 10
1e308
 20
1e308
 11
-1e308
 21
1e308
 12
1e308
 22
-1e308
  0
TEXT
 10
0
 20
0
 40
1e308
  1
tall
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-1.05595386e+308 -1.50946699e+308 1.79769313e+308 1.79769313e+308" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-1.05595386e+308" y="-1.50946699e+308" width="1.79769313e+308" height="1.79769313e+308" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M-1e+308 1e+308L1e+308 -1e+308" vector-effect="non-scaling-stroke"/>
<path d="M1e+308 -1e+308L-1e+308 -1e+308L1e+308 1e+308Z" stroke="none" fill="currentColor"/>
<text transform="matrix(1e+308 0 0 1e+308 0 0)" font-size="1.45351" stroke="none" fill="currentColor">tall</text>
</g>
</svg>

