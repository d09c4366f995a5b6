After the first name every argument is a name, also one that looks like an option.
=== args
-m
in
-x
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
=== out
==> in.dxf <==
Point at 1,0,0

=== err
dxf: -x.dxf: No such file or directory

=== status
1
