A string with a control byte is written from binary in DXF's caret form
(^[ for an escape, ^  for a caret), which a line cannot break; from
ASCII as it was read. A string without one keeps its carets.
=== args
--dxf
in
=== in.dxf escaped
  0
SECTION
  2
ENTITIES
  0
TEXT
  1
a\x1bb^c
  3
x^y
  0
ENDSEC
  0
EOF

=== out escaped
  0
SECTION
  2
ENTITIES
  0
TEXT
  1
a\x1bb^c
  3
x^y
  0
ENDSEC
  0
EOF

=== out.bin escaped
  0
SECTION
  2
ENTITIES
  0
TEXT
  1
a^[b^ c
  3
x^y
  0
ENDSEC
  0
EOF

