--json writes a LEADER's vertices (each 10 opens one that the 20 and 30
after it belong to) and whether it has an arrowhead (71, 1 where absent).
=== args
--json
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LEADER
  8
NOTES
 71
1
 72
0
 76
3
 10
0
 20
0
 30
0
 10
5
 20
5
 30
0
 10
9
 20
5
 30
0
  0
LEADER
 71
0
 76
2
 10
1
 20
1
 10
2
 20
3
  0
ENDSEC
  0
EOF
=== out
{"kind":"drawing","file":"in.dxf","form":"ascii"}
{"kind":"LEADER","file":"in.dxf","line":5,"layer":"NOTES","vertices":[[0,0,0],[5,5,0],[9,5,0]],"has_arrowhead":1}
{"kind":"LEADER","file":"in.dxf","line":33,"vertices":[[1,1,0],[2,3,0]],"has_arrowhead":0}

