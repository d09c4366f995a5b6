--json on an R2000 drawing whose $DWGCODEPAGE is ANSI_037, an EBCDIC page:
its bytes below 0x80 are not ASCII, so the drawing reads as ANSI_1252, and
a string with a byte above 0x7F reads as one without (its '%' stays a '%').
The drawing object still names the code page the file gives.
=== args
--json
in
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
ANSI_037
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
TEXT
  1
ABC 100%
  0
TEXT
  8
\xC1
  1
ABC 100% \xC1
  0
ENDSEC
  0
EOF
=== out
{"kind":"drawing","file":"in.dxf","form":"ascii","version":"AC1015","codepage":"ANSI_037"}
{"kind":"TEXT","file":"in.dxf","line":19,"text":"ABC 100%","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"TEXT","file":"in.dxf","line":23,"layer":"Á","text":"ABC 100% Á","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}

