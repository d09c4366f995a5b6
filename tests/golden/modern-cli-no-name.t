-m and no name: the usage text on standard output, status 1.
=== args
-m
=== out
usage: dxf [-m | --modern | --json | --svg] NAME...

=== status
1
