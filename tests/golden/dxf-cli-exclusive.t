The outputs exclude each other.
=== args
--json
--dxf
in
=== err
dxf: --json, --svg and --dxf exclude each other
Try 'dxf --help' for more information.

=== status
1
