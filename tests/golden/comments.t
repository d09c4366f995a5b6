Comments go to the error stream as read, without a line feed, so consecutive
ones run together; inside an entity they change nothing.
=== in.dxf
999
ahead of everything.
  0
SECTION
  2
ENTITIES
  0
POINT
 10
1
999
 in a point.
999
 And another.
 20
2
  0
ENDSEC
=== out
Point at 1,2,0

=== err
ahead of everything. in a point. And another.
