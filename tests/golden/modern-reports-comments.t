Comments are shown when read: before the first section, in HEADER, between
sections, inside an entity (before its report), after the last section; the
whole line, control bytes as \xHH; none after EOF.
=== args
-m
in
=== in.dxf escaped
999
before any section
  0
SECTION
  2
HEADER
999
in the header
  0
ENDSEC
999
between\x09sections
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1
999
 inside the point
 20
2
  0
ENDSEC
999
after the last section
  0
EOF
999
after EOF

=== out
Comment: before any section
Comment: in the header
Comment: between\x09sections
Comment:  inside the point
Point at 1,2,0
Comment: after the last section

