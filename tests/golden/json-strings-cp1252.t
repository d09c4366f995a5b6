--json on an R2000 drawing in ANSI_1252: accented letters and the euro sign
decoded to UTF-8, a byte the code page leaves undefined as U+FFFD, \U+XXXX
escapes (either case of hex digits, a surrogate pair; a short one and a
lower-case \u+ stay as they are), and JSON's escapes for quotes,
backslashes and control characters.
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
ANSI_1252
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
TEXT
  8
\xC9TAGE
  1
Caf\xE9 cr\xE8me br\xFBl\xE9e \x80 5
  0
TEXT
  1
a\x81b
  0
TEXT
  1
\\U+00e9t\\U+00C9 \\U+03A9 \\U+D83D\\U+DE00 \\U+12 \\u+00e9
  0
TEXT
  1
say "hi" \\ tab\x09 esc\x1B
  0
MTEXT
  3
Stra\xDF
  1
e \\U+00FC
  0
ENDSEC
  0
EOF
=== out
{"kind":"drawing","file":"in.dxf","form":"ascii","version":"AC1015","codepage":"ANSI_1252"}
{"kind":"TEXT","file":"in.dxf","line":19,"layer":"ÉTAGE","text":"Café crème brûlée € 5","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"TEXT","file":"in.dxf","line":25,"text":"a�b","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"TEXT","file":"in.dxf","line":29,"text":"étÉ Ω 😀 \\U+12 \\u+00e9","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"TEXT","file":"in.dxf","line":33,"text":"say \"hi\" \\ tab\u0009 esc\u001b","insert":[0,0,0],"height":0,"rotation":0,"halign":0,"valign":0,"width":1,"oblique":0}
{"kind":"MTEXT","file":"in.dxf","line":37,"text":"Straße ü","plain_text":"Straße ü","insert":[0,0,0],"height":0,"width":0,"attachment_point":1,"line_spacing_factor":1}

