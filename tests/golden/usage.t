No argument: the usage text on standard output, status 1.
=== args
=== out
usage: dxf filename

=== status
1
