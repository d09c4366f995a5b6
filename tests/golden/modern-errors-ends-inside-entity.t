The input ends inside an entity: it is neither checked (its count is wrong)
nor reported; the line is the last one read, and a Ctrl-Z line is not a line.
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
LWPOLYLINE
 90
5
\x1a
=== out
Point at 1,0,0

=== err
in.dxf:12: the file ends inside the ENTITIES section

=== status
2
=== ascii-only
