".dxf" is appended even to a name that ends in .dxf.
=== args
in.dxf
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ENDSEC
=== err
Cannot open DXF file in.dxf.dxf

=== status
1
