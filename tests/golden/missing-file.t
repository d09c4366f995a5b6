A drawing that does not exist; the name shown carries ".dxf".
=== args
nosuch
=== err
Cannot open DXF file nosuch.dxf

=== status
1
