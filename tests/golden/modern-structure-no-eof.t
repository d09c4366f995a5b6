A file that ends after ENDSEC without EOF (and without a last line feed) is well formed.
=== args
-m
in
=== in.dxf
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
=== out
Point at 1,0,0

