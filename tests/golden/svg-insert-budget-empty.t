--svg ends an array insert of copies of an empty block: every copy of a
block counts against the budget of blocks. A block that holds an array of
32767 x 32767 copies of an empty block, inserted 32767 times, would run
for years; the budget ends it at once, and says so once for each block it
cut.
=== args
--svg
in
=== in.dxf
  0
SECTION
  2
BLOCKS
  0
BLOCK
  2
E
 10
0
 20
0
  0
ENDBLK
  0
BLOCK
  2
A
 10
0
 20
0
  0
INSERT
  2
E
 10
0
 20
0
 70
32767
 71
32767
 44
1
 45
1
  0
ENDBLK
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
LINE
 10
0
 20
0
 11
5
 21
5
  0
INSERT
  2
A
 10
0
 20
0
 70
32767
 71
1
 44
1
 45
1
  0
ENDSEC
  0
EOF
=== out
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="-0.1 -5.1 5.2 5.2" fill="none" stroke-linecap="round" stroke-linejoin="round" font-family="'Liberation Sans', Arial, Helvetica, sans-serif">
<rect x="-0.1" y="-5.1" width="5.2" height="5.2" fill="#ffffff"/>
<g data-layer="0" color="#000000" stroke="currentColor">
<path d="M0 0L5 -5" vector-effect="non-scaling-stroke"/>
</g>
<!-- block "E" not drawn: blocks have spent the picture's budget of 128 MiB -->
<!-- block "A" not drawn: blocks have spent the picture's budget of 128 MiB -->
</svg>

