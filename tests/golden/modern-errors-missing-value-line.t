The input ends after a code line: at that code line; the entity before is
reported, the one it is met in is not.
=== args
-m
in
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
POINT
 20

=== out
Point at 1,0,0

=== err
in.dxf:11: the file ends before the value of group 20

=== status
2
=== ascii-only
