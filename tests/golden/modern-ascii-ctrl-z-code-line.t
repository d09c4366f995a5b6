A Ctrl-Z at the start of a code line ends the input: what follows is not
read, and the file ended after ENDSEC.
=== args
-m
in
=== in.dxf escaped
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1
  0
ENDSEC
\x1a  0
SECTION
not a code
=== out
Point at 1,0,0

=== ascii-only
