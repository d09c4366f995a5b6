--json with several names: every object has the file it comes from, and
each drawing is decoded by its own code page: ANSI_1251, ANSI_932 (whose
second byte 0x5C starts no escape), DOS850 in an R12 drawing, ANSI_874,
ANSI_1252 without a HEADER or for a code page unknown. A drawing that
cannot be opened writes nothing; one without entities writes its own
object alone, one without a HEADER before its first entity.
=== args
--json
in
b
missing
c
d
e
f
g
=== in.dxf escaped
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1015
  9
$DWGCODEPAGE
  3
ANSI_1251
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
TEXT
  1
\xCC\xEE\xF1\xEA\xE2\xE0
  0
ENDSEC
  0
EOF
=== file:b.dxf escaped
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1015
  9
$DWGCODEPAGE
  3
ANSI_932
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
TEXT
  1
\x93\xFA\x96{ \x95\\U+0041
  0
ENDSEC
  0
EOF
=== file:c.dxf escaped
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1009
  9
$DWGCODEPAGE
  3
DOS850
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
TEXT
  1
caf\x82 \x9C
  0
ENDSEC
  0
EOF
=== file:d.dxf escaped
  0
SECTION
  2
ENTITIES
  0
TEXT
  1
caf\xE9
  0
ENDSEC
  0
EOF
=== file:e.dxf escaped
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1015
  9
$DWGCODEPAGE
  3
ANSI_874
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
TEXT
  1
\xA1\xD2\xC3
  0
ENDSEC
  0
EOF
=== file:f.dxf escaped
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1015
  9
$DWGCODEPAGE
  3
ANSI_9999
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
TEXT
  1
caf\xE9
  0
ENDSEC
  0
EOF
=== file:g.dxf escaped
  0
SECTION
  2
TABLES
  0
ENDSEC
  0
EOF
=== out
{"kind":"drawing","file":"in.dxf","form":"ascii","version":"AC1015","codepage":"ANSI_1251"}
{"kind":"TEXT","file":"in.dxf","line":19,"text":"Москва","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"drawing","file":"b.dxf","form":"ascii","version":"AC1015","codepage":"ANSI_932"}
{"kind":"TEXT","file":"b.dxf","line":19,"text":"日本 表U+0041","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"drawing","file":"c.dxf","form":"ascii","version":"AC1009","codepage":"DOS850"}
{"kind":"TEXT","file":"c.dxf","line":19,"text":"café £","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"drawing","file":"d.dxf","form":"ascii"}
{"kind":"TEXT","file":"d.dxf","line":5,"text":"café","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"drawing","file":"e.dxf","form":"ascii","version":"AC1015","codepage":"ANSI_874"}
{"kind":"TEXT","file":"e.dxf","line":19,"text":"การ","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"drawing","file":"f.dxf","form":"ascii","version":"AC1015","codepage":"ANSI_9999"}
{"kind":"TEXT","file":"f.dxf","line":19,"text":"café","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"drawing","file":"g.dxf","form":"ascii"}

=== err
dxf: missing.dxf: No such file or directory

=== status
1
