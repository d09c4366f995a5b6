Several names, standard input among them: a header before each drawing's
report, and an empty line before every header but the first.
=== args
-m
in
-
b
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
ENDSEC
  0
EOF
=== stdin
  0
SECTION
  2
ENTITIES
  0
POINT
 10
2
  0
ENDSEC
  0
EOF
=== file:b.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10
3
  0
ENDSEC
  0
EOF
=== out
==> in.dxf <==
Point at 1,0,0

==> - <==
Point at 2,0,0

==> b.dxf <==
Point at 3,0,0

