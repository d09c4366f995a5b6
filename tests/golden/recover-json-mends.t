Under --json each mend is also an object in the stream, where it was
made: its file, its line and the words of its line on the error stream.
=== args
-r
--json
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
1,5
 20
2
  0
POINT
 10
3
 20
1.#IND
  0
ENDSEC
  0
EOF

=== out
{"kind":"drawing","file":"in.dxf","form":"ascii"}
{"kind":"POINT","file":"in.dxf","line":5,"location":[1,0,0]}
{"kind":"mend","file":"in.dxf","line":12,"message":"value '1,5' of group 10 read as 1.5"}
{"kind":"LINE","file":"in.dxf","line":9,"start":[1.5,2,0],"end":[0,0,0]}
{"kind":"mend","file":"in.dxf","line":20,"message":"value '1.#IND' of group 20 is not a real: the POINT at line 15 dropped"}

=== err
in.dxf:12: mended: value '1,5' of group 10 read as 1.5
in.dxf:20: mended: value '1.#IND' of group 20 is not a real: the POINT at line 15 dropped
in.dxf: 2 mends, 1 record dropped

=== status
3
=== ascii-only
