An unknown option after -m: the message and the hint on the error stream,
nothing on standard output, no drawing read.
=== args
-m
-x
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
  0
EOF
=== err
dxf: unknown option '-x'
Try 'dxf --help' for more information.

=== status
1
