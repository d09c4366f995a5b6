Without --recover, --dxf writes a malformed drawing up to the last whole
record before its fault, adds no ENDSEC and no EOF, and reports the fault
with status 2: the output is not a whole drawing, as the status says.
=== args
--dxf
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
LINE
 10
1
 20
0,5
  0
ENDSEC
  0
EOF
=== out
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1

=== err
in.dxf:14: value of group 20 is not a real: '0,5'

=== status
2
=== ascii-only
