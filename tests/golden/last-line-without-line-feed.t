The last line without a line feed keeps all its characters: a final ENDSEC
reads as ENDSEC, and the run ends without an error.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
ARC
  0
ENDSEC
=== out
Arc

