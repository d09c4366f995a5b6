A comment right after SECTION is the fault and is not shown; one before is.
=== args
-m
in
=== in.dxf
999
shown
  0
SECTION
999
not shown
  2
ENTITIES
  0
ENDSEC
  0
EOF

=== out
Comment: shown

=== err
in.dxf:5: expected the section name (group 2) after SECTION, found group 999

=== status
2
=== ascii-only
