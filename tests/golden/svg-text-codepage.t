A TEXT of an R2000 drawing in code page 1251 is drawn in its own letters,
and a \U+ escape as the character it names: the picture decodes strings
as the JSON writer does.
=== args
--svg
in
=== in.dxf escaped
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1015
  9
$DWGCODEPAGE
  3
ANSI_1251
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
TEXT
 10
0
 20
0
 40
1
  1
\xC4\xEE\xEC \\U+00e9
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-0.0872107878 -1.54072392 4.53496097 1.99131299" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-0.0872107878" y="-1.54072392" width="4.53496097" height="1.99131299" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<text transform="matrix(1 0 0 1 0 0)" font-size="1.45351" stroke="none" fill="currentColor">Дом é</text>
</g>
</svg>

