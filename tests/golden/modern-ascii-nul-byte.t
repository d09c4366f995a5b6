A NUL byte in a line makes the file malformed at that line; the entity
before is reported, the one it is met in is not.
=== args
-m
in
=== in.dxf escaped
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1
  0
TEXT
  1
AB\0C
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

=== err
in.dxf:12: line holds a NUL byte: 'AB\x00C'

=== status
2
=== ascii-only
