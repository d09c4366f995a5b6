--svg ends an array insert of copies that draw nothing: every entity of
a block met counts against the budget of blocks, drawn or not. An array
of 32767 x 32767 copies of a block whose line lies on a frozen layer and
which inserts a block the drawing lacks would run for hours; the budget
ends it at once, and the LINE of ENTITIES is drawn.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
TABLES
  0
TABLE
  2
LAYER
  0
LAYER
  2
ICE
 62
7
 70
1
  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
BLOCKS
  0
BLOCK
  2
HIDDEN
 10
0
 20
0
  0
LINE
  8
ICE
 10
0
 20
0
 11
1
 21
1
  0
INSERT
  2
GONE
 10
0
 20
0
 70
1
 71
1
 44
1
 45
1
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
HIDDEN
 10
0
 20
0
 70
32767
 71
32767
 44
1
 45
1
  0
LINE
 10
0
 20
0
 11
5
 21
5
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-0.1 -5.1 5.2 5.2" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-0.1" y="-5.1" width="5.2" height="5.2" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M0 0L5 -5" vector-effect="non-scaling-stroke"/>
</g>
<!-- block "GONE" not drawn: the drawing has no such block -->
<!-- block "HIDDEN" not drawn: blocks have spent the picture's budget of 128 MiB -->
</svg>

