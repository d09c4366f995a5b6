Under --json each mend is also an object in the stream, where it was
made: its file, its line and the words of its line on the error stream.
A mend inside a sequence comes before the sequence's one object, which
is written whole when the sequence ends.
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
INSERT
  2
B
 66
1
  0
ATTRIB
  2
T
  1
V
 40
2,5
  0
SEQEND
  0
POLYLINE
 70
1
  0
VERTEX
 10
0,5
  0
SEQEND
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
{"kind":"mend","file":"in.dxf","line":34,"message":"value '2,5' of group 40 read as 2.5"}
{"kind":"INSERT","file":"in.dxf","line":21,"block":"B","insert":[0,0,0],"scale":[1,1,1],"rotation":0,"column_count":1,"row_count":1,"column_spacing":0,"row_spacing":0,"attributes":[{"tag":"T","text":"V","insert":[0,0,0],"height":2.5,"rotation":0,"invisible":false}]}
{"kind":"mend","file":"in.dxf","line":44,"message":"value '0,5' of group 10 read as 0.5"}
{"kind":"POLYLINE","file":"in.dxf","line":37,"flags":1,"closed":true,"elevation":0,"start_width":0,"end_width":0,"vertices":[{"location":[0.5,0,0],"start_width":0,"end_width":0,"bulge":0}]}

=== err
in.dxf:12: mended: value '1,5' of group 10 read as 1.5
in.dxf:20: mended: value '1.#IND' of group 20 is not a real: the POINT at line 15 dropped
in.dxf:34: mended: value '2,5' of group 40 read as 2.5
in.dxf:44: mended: value '0,5' of group 10 read as 0.5
in.dxf: 4 mends, 1 record dropped

=== status
3
=== ascii-only
