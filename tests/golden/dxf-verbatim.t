--dxf writes every group of an ASCII drawing as the bytes it was read
from, comments, blanks and the forms of its numbers included, up to its
0 EOF; what follows 0 EOF is not written. Its binary twins are written in
the normal form: codes right-aligned in three columns, reals as the
shortest text that reads back as the same double.
=== args
--dxf
in
=== in.dxf
999
made by hand
0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1015
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
LINE
  8
0
 10
1.50
 20
+.5
 30
-0
 11
1e3
 21
  2  
 31
0.1
 70
  007
  0
ENDSEC
  0
EOF
after the end
=== out
999
made by hand
0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1015
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
LINE
  8
0
 10
1.50
 20
+.5
 30
-0
 11
1e3
 21
  2  
 31
0.1
 70
  007
  0
ENDSEC
  0
EOF

=== out.bin
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1015
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
LINE
  8
0
 10
1.5
 20
0.5
 30
-0
 11
1000
 21
2
 31
0.1
 70
7
  0
ENDSEC
  0
EOF

