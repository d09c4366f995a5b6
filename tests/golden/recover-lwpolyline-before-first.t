An LWPOLYLINE 42 before its first 10 drops the record.
=== args
-r
in
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
LWPOLYLINE
 42
1
 10
1
 20
2
  0
POINT
 10
1
  0
ENDSEC
  0
EOF

=== out
Point at 1,0,0

=== err
in.dxf:7: mended: group 42 before the first vertex: the LWPOLYLINE at line 5 dropped
in.dxf: 1 mend, 1 record dropped

=== status
3
