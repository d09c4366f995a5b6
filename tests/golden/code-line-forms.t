Code lines with blanks before and text after the number; real lines with text
after the number; "%lf" forms: sign, exponent, hexadecimal, inf and nan.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POINT
 10 the x
1.5abc
  +20
  +2e1
30
0x1p3
  0
POINT
 10
inf
 20
-INFINITY
 30
nan
  0
POINT
 10
.5
 20
-0
 30
1e400
  0
POINT
 10
1e-400
 20
00000000000000000000000012.50000000000000000000000000000001
 30
-4.9406564584124654e-324
  0
ENDSEC
=== out
Point at 1.5,20,8
Point at inf,-inf,nan
Point at 0.5,-0,inf
Point at 0,12.5,-4.94066e-324

