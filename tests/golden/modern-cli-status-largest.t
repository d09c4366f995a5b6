With several drawings the status is the largest: a missing one (1) and a
malformed one (2) give 2. The malformed drawing still gets its header.
=== args
-m
nosuch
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
  0
ENDSEC
  0
ENDSEC
  0
EOF

=== out
==> in.dxf <==
Point at 1,0,0

=== err
dxf: nosuch.dxf: No such file or directory
in.dxf:11: ENDSEC outside a section

=== status
2
