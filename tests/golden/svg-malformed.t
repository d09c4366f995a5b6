--svg on a malformed drawing: the error line and status 2 as with -m, and
nothing on standard output, not even the part of the document read before
the fault.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LINE
 10
0
 20
0
 11
1
 21
1
  0
CIRCLE
 10
0
 40
0,5
  0
ENDSEC
  0
EOF
=== err
in.dxf:20: value of group 40 is not a real: '0,5'

=== status
2
