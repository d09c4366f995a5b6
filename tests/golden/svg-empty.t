--svg on a drawing with nothing to draw: a whole document all the same,
with a view box of its own and the white background, and no group, since
no layer has anything drawn.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="0 0 1 1" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="0" y="0" width="1" height="1" fill="#ffffff"/>
</svg>

