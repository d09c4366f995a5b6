--svg numbers: nine significant digits without trailing zeros; whole
numbers from 10^8 as they are; small ones with an exponent; a rounding that
carries to the next power of ten. Each POINT is a dot at its place.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10
0.1
 20
-0.1
  0
POINT
 10
1234.5678912
 20
99999999.95
  0
POINT
 10
0.000012345678912
 20
1e-10
  0
POINT
 10
-7
 20
123456789012
  0
POINT
 10
9.9999999996
 20
-0.99999999996
  0
POINT
 10
3.14159265358979
 20
2e-7
  0
POINT
 10
100
 20
1e20
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-2e+18 -1.02e+20 4e+18 1.04e+20" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-2e+18" y="-1.02e+20" width="4e+18" height="1.04e+20" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M0.1 0.1h0" stroke-width="3" vector-effect="non-scaling-stroke"/>
<path d="M1234.56789 -100000000h0" stroke-width="3" vector-effect="non-scaling-stroke"/>
<path d="M0.0000123456789 -1e-10h0" stroke-width="3" vector-effect="non-scaling-stroke"/>
<path d="M-7 -123456789012h0" stroke-width="3" vector-effect="non-scaling-stroke"/>
<path d="M10 1h0" stroke-width="3" vector-effect="non-scaling-stroke"/>
<path d="M3.14159265 -2e-07h0" stroke-width="3" vector-effect="non-scaling-stroke"/>
<path d="M100 -1e+20h0" stroke-width="3" vector-effect="non-scaling-stroke"/>
</g>
</svg>

