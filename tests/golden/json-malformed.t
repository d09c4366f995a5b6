--json on a malformed drawing: the error line and status 2 as with -m, and
standard output ends after the last whole object with an object that tells
the fault, its line and its message; the POLYLINE whose sequence the fault
cut short is not written.
=== args
--json
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LINE
  5
1
 10
1
  0
POLYLINE
  5
2
 70
1
  0
VERTEX
 10
1
  0
VERTEX
 10
2
  0
EOF
  0
ENDSEC
  0
EOF
=== out
{"kind":"drawing","file":"in.dxf","form":"ascii"}
{"kind":"LINE","file":"in.dxf","line":5,"handle":"1","start":[1,0,0],"end":[0,0,0]}
{"kind":"error","file":"in.dxf","line":25,"message":"EOF inside the ENTITIES section"}

=== err
in.dxf:25: EOF inside the ENTITIES section

=== status
2
