Extended data never reaches the entity's own values: 1010 is not 10.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1
 20
2
 30
3
1001
APP
1002
{
1010
7
1020
8
1030
9
1040
5
1000
text
1070
3
1071
4
1002
}
  0
POINT
1001
APP
1010
7
1020
8
1030
9
  0
ENDSEC
  0
EOF

=== out
Point at 1,2,3
Point at 0,0,0

