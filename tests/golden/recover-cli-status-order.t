With several drawings under -r the status is the most severe of theirs:
a drawing that cannot be opened (1) before one read with mends (3).
=== args
-r
in
nothere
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
LINE
 10
1
20
2
 11
3
 21
=== out
==> in.dxf <==
Point at 1,0,0

=== err
in.dxf:17: mended: the file ends inside the ENTITIES section: the LINE at line 9 dropped
in.dxf: 1 mend, 1 record dropped
dxf: nothere.dxf: No such file or directory

=== status
1
=== ascii-only
