Kind names compare whole and byte for byte: lower case, a trailing blank,
names of 9 and 11 bytes are ignored; LWPOLYLINE is reported. A control byte in
a name is shown as \xHH.
=== args
-m
in
=== in.dxf escaped
  0
SECTION
  2
ENTITIES
  0
line
  0
TEXT\x20
  0
DIMENSION
  0
LWPOLYLINEX
  0
POINTS
  0
A\x1bB\x7f
  0
LWPOLYLINE
  0
ENDSEC
  0
EOF

=== out
Ignored line entity.
Ignored TEXT  entity.
Ignored DIMENSION entity.
Ignored LWPOLYLINEX entity.
Ignored POINTS entity.
Ignored A\x1BB\x7F entity.
Polyline: Open
          normal dir = 0 0 1
          extrusion distance = 0
End of Polyline.

