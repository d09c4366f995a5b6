--svg: a drawing whose coordinates all lie below 1e-9 is drawn with nine
significant digits at its own scale, with an exponent, and gets a view box
that shows it.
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
1e-12
 20
2e-12
 11
3.5e-12
 21
-5e-12
  0
CIRCLE
 10
1e-11
 20
0
 40
2.5e-12
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="7.7e-13 -2.73e-12 1.196e-11 7.96e-12" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="7.7e-13" y="-2.73e-12" width="1.196e-11" height="7.96e-12" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M1e-12 -2e-12L3.5e-12 5e-12" vector-effect="non-scaling-stroke"/>
<circle cx="1e-11" cy="0" r="2.5e-12" vector-effect="non-scaling-stroke"/>
</g>
</svg>

