--json on standard input that cannot be read: a folder gives EISDIR at the
first read, and nothing was read, so no drawing object is written, as for a
drawing that does not open; the next drawing is read as ever.
=== args
--json
-
in
=== stdin folder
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
=== out
{"kind":"drawing","file":"in.dxf","form":"ascii"}
{"kind":"POINT","file":"in.dxf","line":5,"location":[1,0,0]}

=== err
dxf: -: Is a directory

=== status
1
