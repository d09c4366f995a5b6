-m and no name: the usage text on standard output, status 1.
=== args
-m
=== out
usage: dxf [-r | --recover] [-m | --modern | --json | --svg | --dxf] NAME...

=== status
1
