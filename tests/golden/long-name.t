A name of any length is used whole.
=== args
a-drawing-name-far-longer-than-fifteen-characters/and-a-folder
=== err
Cannot open DXF file a-drawing-name-far-longer-than-fifteen-characters/and-a-folder.dxf

=== status
1
