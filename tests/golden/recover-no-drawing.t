A file that holds no drawing gets, with --recover, exactly the output
and error line of -m, and no mends.
=== args
-r
in
=== in.dxf
hello
world

=== err
in.dxf:1: group code is not an integer: 'hello'

=== status
2
