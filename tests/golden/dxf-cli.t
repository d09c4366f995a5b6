--dxf takes exactly one drawing, as --svg does.
=== args
--dxf
a
b
=== err
dxf: --dxf takes exactly one drawing
Try 'dxf --help' for more information.

=== status
1
