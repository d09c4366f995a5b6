Nothing behind the first Ctrl-Z is read; a carriage return anywhere vanishes.
=== in.dxf escaped
  0
SECTION
  2
ENTI\rTIES
  0
POINT
 10
4
  0
ENDSEC
\x1a  0
ARC
  0
ENDSEC
=== out
Point at 4,0,0

