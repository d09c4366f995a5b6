The sections after ENTITIES are read and checked: a bad value in OBJECTS
is reported after the entities.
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
  0
ENDSEC
  0
SECTION
  2
OBJECTS
  0
DICTIONARY
281
99999
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

=== err
in.dxf:18: value of group 281 is out of range for a 16-bit integer: '99999'

=== status
2
=== ascii-only
