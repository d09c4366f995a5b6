dxf -m reports each ATTRIB, inside its INSERT's sequence or not, by its
tag (2) and value (1), control bytes shown as \xHH as in a TEXT, then its
place (10-30), height (40) and rotation (50); a value may be empty.
=== args
-m
in
=== in.dxf escaped
  0
SECTION
  2
ENTITIES
  0
INSERT
  2
TAG
 66
1
 10
5
 20
5
  0
ATTRIB
  8
0
 10
5.5
 20
6
 40
2.5
 50
90
  1
P-\x1B101
  2
TAGNO
  0
ATTRIB
 10
1
 20
2
 30
3
  1

  2
EMPTY
  0
SEQEND
  0
ATTRIB
  1
stray
  2
ALONE
  0
ENDSEC
  0
EOF
=== out
Insert: block TAG at x = 5 y = 5 z = 0
        scale = 1 1 1 rotation = 0
Attribute: TAGNO = "P-\x1B101"
           at x = 5.5 y = 6 z = 0 height = 2.5 rotation = 90
Attribute: EMPTY = ""
           at x = 1 y = 2 z = 3 height = 0 rotation = 0
End of Attribute.
Attribute: ALONE = "stray"
           at x = 0 y = 0 z = 0 height = 0 rotation = 0

