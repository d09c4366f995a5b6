A name ending in .dxf in any case is opened as given; the long option.
=== args
--modern
in.dxf
PLAN.DXF
c.Dxf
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
EOF
=== file:PLAN.DXF
  0
SECTION
  2
ENTITIES
  0
POINT
 10
2
  0
ENDSEC
  0
EOF
=== file:c.Dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10
3
  0
ENDSEC
  0
EOF
=== out
==> in.dxf <==
Point at 1,0,0

==> PLAN.DXF <==
Point at 2,0,0

==> c.Dxf <==
Point at 3,0,0

