A drawing that cannot be opened gets its message and no header; the others
are still read, and the status is 1.
=== args
-m
in
nosuch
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
=== file:b.dxf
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
=== out
==> in.dxf <==
Point at 1,0,0

==> b.dxf <==
Point at 2,0,0

=== err
dxf: nosuch.dxf: No such file or directory

=== status
1
