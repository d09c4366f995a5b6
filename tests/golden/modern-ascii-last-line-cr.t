A last line without its line feed loses a carriage return at its end: it
reads ENDSEC, and a file that ends after ENDSEC is well formed.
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
ENDSEC\r
=== out
Point at 1,0,0

=== ascii-only
