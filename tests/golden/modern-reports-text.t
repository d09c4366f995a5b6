TEXT: quotes and backslashes as they are, control bytes as \xHH, other
bytes (UTF-8 here) as they are, blanks kept; a TEXT without groups.
=== args
-m
in
=== in.dxf escaped
  0
SECTION
  2
ENTITIES
  0
TEXT
 10
1
 20
2
 30
0
 40
2.5
 50
90
  1
say "hi" \\ then\x1b[0m, tab\x09 and DEL\x7f: é
  0
TEXT
  1
  padded \x20
  0
TEXT
  0
ENDSEC
  0
EOF

=== out
Text: "say "hi" \ then\x1B[0m, tab\x09 and DEL\x7F: é"
      at x = 1 y = 2 z = 0 height = 2.5 rotation = 90
Text: "  padded  "
      at x = 0 y = 0 z = 0 height = 0 rotation = 0
Text: ""
      at x = 0 y = 0 z = 0 height = 0 rotation = 0

