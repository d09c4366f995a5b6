Accepted real forms: sign, no digit before or after the point, exponents,
blanks around, negative zero, a subnormal, a value too small for a double.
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
+.5
 20
5.
 30
1e3
  0
POINT
 10
1.5E-07
 20
 \x09-2.25\x09\x20
 30
-0
  0
POINT
 10
4.9406564584124654e-324
 20
1e-400
 30
1000000
  0
POINT
 10
0.0001
 20
0.00001
 30
-123456789
  0
ENDSEC
  0
EOF

=== out
Point at 0.5,5,1000
Point at 1.5e-07,-2.25,-0
Point at 4.94066e-324,0,1e+06
Point at 0.0001,1e-05,-1.23457e+08

