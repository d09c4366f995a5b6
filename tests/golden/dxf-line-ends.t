--dxf keeps a byte-order mark and the lines' ends; a last line without
its line end, and the 0 EOF that a drawing ending after its ENDSEC lacks,
end as the first line does.
=== args
--dxf
in
=== in.dxf escaped
\xef\xbb\xbf  0\r
SECTION\r
  2\r
ENTITIES\r
  0\r
POINT\r
 10\r
1\r
  0\r
ENDSEC
=== out escaped
\xef\xbb\xbf  0\r
SECTION\r
  2\r
ENTITIES\r
  0\r
POINT\r
 10\r
1\r
  0\r
ENDSEC\r
  0\r
EOF\r

=== ascii-only
