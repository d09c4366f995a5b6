Anything but the two exact options is a drawing name.
=== args
-h
=== err
Cannot open DXF file -h.dxf

=== status
1
