Standard input is named - in the error line; a single name has no header.
=== args
-m
-
=== stdin
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1
  0
LINE
 80
0
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

=== err
-:11: unknown group code 80

=== status
2
