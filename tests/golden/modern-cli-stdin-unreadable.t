-m on standard input that cannot be read (a folder): no header for it, as
for a drawing that does not open, and the first header written has no empty
line before it.
=== args
-m
-
in
=== stdin folder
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
dxf: -: Is a directory

=== status
1
