A comment first in ENTITIES is the fault and is not shown; a comment first
in HEADER is fine and shown.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
HEADER
999
in the header
  0
ENDSEC
  0
SECTION
  2
ENTITIES
999
first in entities
  0
POINT
  0
ENDSEC
  0
EOF

=== out
Comment: in the header

=== err
in.dxf:13: the ENTITIES section begins with group 999, not with an entity

=== status
2
=== ascii-only
