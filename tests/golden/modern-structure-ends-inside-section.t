The file ends inside a section: at the last line read, or the file size.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1009

=== err
in.dxf:8: the file ends inside the HEADER section

=== err.r12
in.dxf: byte 57: the file ends inside the HEADER section

=== err.r12x
in.dxf: byte 65: the file ends inside the HEADER section

=== err.r13
in.dxf: byte 61: the file ends inside the HEADER section

=== status
2
