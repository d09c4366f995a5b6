The section name in a message is cut to 40 bytes, then its control bytes
are shown as \xHH; no quotes.
Reading taken: cut first, then escape, as for quoted texts.
=== args
-m
in
=== in.dxf escaped
  0
SECTION
  2
A_SECTION_NAME_OF_THIRTY_NINE_BYTES_ABC\x1bTAIL
  0
EOF

=== err
in.dxf:5: EOF inside the A_SECTION_NAME_OF_THIRTY_NINE_BYTES_ABC\x1B section

=== err.r12
in.dxf: byte 77: EOF inside the A_SECTION_NAME_OF_THIRTY_NINE_BYTES_ABC\x1B section

=== err.r12x
in.dxf: byte 81: EOF inside the A_SECTION_NAME_OF_THIRTY_NINE_BYTES_ABC\x1B section

=== err.r13
in.dxf: byte 79: EOF inside the A_SECTION_NAME_OF_THIRTY_NINE_BYTES_ABC\x1B section

=== status
2
