The file ends right after SECTION: at the last line read, or the file size.
=== args
-m
in
=== in.dxf
  0
SECTION
  2
HEADER
  0
ENDSEC
  0
SECTION

=== err
in.dxf:8: the file ends after SECTION, before the section name

=== err.r12
in.dxf: byte 56: the file ends after SECTION, before the section name

=== err.r12x
in.dxf: byte 64: the file ends after SECTION, before the section name

=== err.r13
in.dxf: byte 60: the file ends after SECTION, before the section name

=== status
2
