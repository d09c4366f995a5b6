-- ends the options: a name that begins with a dash is a drawing.
=== args
-m
--
-p
=== file:-p.dxf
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
=== out
Point at 1,0,0

