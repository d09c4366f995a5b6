--svg writes U+FFFE and U+FFFF, which XML 1.0 forbids, as U+FFFD, as it
does control characters: from \U+FFFF in a TEXT, a layer name or the name
of a missing block in its note, and raw in an AC1021 drawing, whose
strings are UTF-8.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1021
  0
ENDSEC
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
A\U+FFFEB
 62
1
  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
TEXT
  8
A\U+FFFEB
 10
0
 20
0
 40
1
  1
x\U+FFFFy ￿ z ￾
  0
INSERT
  2
NO\U+FFFF
 10
1
 20
1
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-0.156979418 -1.61049255 8.16292974 2.13085025" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-0.156979418" y="-1.61049255" width="8.16292974" height="2.13085025" fill="#ffffff"/>
<g data-layer="A�B" color="#ff0000" stroke="currentColor">
<text transform="matrix(1 0 0 1 0 0)" font-size="1.45351" stroke="none" fill="currentColor">x�y � z �</text>
</g>
<!-- block "NO�" not drawn: the drawing has no such block -->
</svg>

