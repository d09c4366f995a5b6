--json writes the values any entity may have where the file states
them, as it states them, after its layer: linetype (6), color (62: 256
BYLAYER, 0 BYBLOCK), true_color (420, 0xRRGGBB in its low bits),
lineweight (370: -1 BYLAYER, -2 BYBLOCK, -3 the default, else hundredths
of a millimetre), ltscale (48), invisible (60) and paperspace (67).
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
2A
  8
WALLS
  6
DASHED
 62
1
420
16711680
370
35
 48
2.5
 60
0
 67
1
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
  8
0
 62
256
370
-2
 60
1
 10
2
 20
2
 40
1
  0
POINT
 62
0
420
-16777216
 10
3
 20
3
  0
ENDSEC
  0
EOF
=== out
{"kind":"drawing","file":"in.dxf","form":"ascii"}
{"kind":"LINE","file":"in.dxf","line":5,"handle":"2A","layer":"WALLS","linetype":"DASHED","color":1,"true_color":16711680,"lineweight":35,"ltscale":2.5,"invisible":0,"paperspace":1,"start":[0,0,0],"end":[1,1,0]}
{"kind":"CIRCLE","file":"in.dxf","line":33,"layer":"0","color":256,"lineweight":-2,"invisible":1,"center":[2,2,0],"radius":1}
{"kind":"POINT","file":"in.dxf","line":49,"color":0,"true_color":-16777216,"location":[3,3,0]}

