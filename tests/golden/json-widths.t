--json writes an LWPOLYLINE's constant width (43) where the file gives
it and each vertex's start and end widths (40, 41, 0 where absent); a
POLYLINE's default widths (40, 41), which its VERTEX entities take
unless they give their own.
=== args
--json
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LWPOLYLINE
 90
3
 70
0
 43
0.5
 10
0
 20
0
 40
1
 41
2
 10
5
 20
0
 42
0.25
 10
5
 20
5
 41
0.125
  0
POLYLINE
 66
1
 70
0
 40
0.5
 41
1.5
  0
VERTEX
 10
0
 20
0
  0
VERTEX
 10
1
 20
1
 40
3
 41
4
  0
SEQEND
  0
ENDSEC
  0
EOF
=== out
{"kind":"drawing","file":"in.dxf","form":"ascii"}
{"kind":"LWPOLYLINE","file":"in.dxf","line":5,"closed":false,"const_width":0.5,"vertices":[{"location":[0,0,0],"start_width":1,"end_width":2,"bulge":0},{"location":[5,0,0],"start_width":0,"end_width":0,"bulge":0.25},{"location":[5,5,0],"start_width":0,"end_width":0.125,"bulge":0}]}
{"kind":"POLYLINE","file":"in.dxf","line":33,"flags":0,"closed":false,"elevation":0,"start_width":0.5,"end_width":1.5,"vertices":[{"location":[0,0,0],"start_width":0.5,"end_width":1.5,"bulge":0},{"location":[1,1,0],"start_width":3,"end_width":4,"bulge":0}]}

