--json on an R2013 drawing: its strings are UTF-8, whatever its
$DWGCODEPAGE says; bytes that are not UTF-8 become U+FFFD (one for each
ill-formed run), an MTEXT's chunk may end inside a character, and \U+XXXX
escapes are expanded here too.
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
AC1027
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
  8
\xC3\x89l\xC3\xA9ments
  1
\xC3\x86tt \xC2\xB7 \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80
  0
TEXT
  1
bad \xFF byte, cut \xE2\x82 short, overlong \xC0\xAF
  0
MTEXT
  3
ab\xE6\x9D
  1
\xB1c \\U+00e9
  0
ENDSEC
  0
EOF
=== out
{"kind":"drawing","file":"in.dxf","form":"ascii","version":"AC1027","codepage":"ANSI_1251"}
{"kind":"TEXT","file":"in.dxf","line":19,"layer":"Éléments","text":"Ætt · 東京 😀","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"TEXT","file":"in.dxf","line":25,"text":"bad � byte, cut � short, overlong ��","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"MTEXT","file":"in.dxf","line":29,"text":"ab東c é","plain_text":"ab東c é","insert":[0,0,0],"height":0,"width":0,"attachment_point":1,"line_spacing_factor":1}

