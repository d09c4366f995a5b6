--svg draws one drawing: given two names it is a usage error, status 1,
with nothing on standard output.
=== args
--svg
in
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ENDSEC
  0
EOF
=== err
dxf: --svg takes exactly one drawing
Try 'dxf --help' for more information.

=== status
1
