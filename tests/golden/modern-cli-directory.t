A directory is a drawing that cannot be opened.
Reading taken: the first header printed has no empty line before it, even after a failed name (as head does).
=== args
-m
d
in
=== dir:d.dxf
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
dxf: d.dxf: Is a directory

=== status
1
