A code in no value class ahead of the ENTITIES section ends the scan without a banner.
=== in.dxf
  0
SECTION
  2
HEADER
100
AcDbSymbolTable
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
POINT
  0
ENDSEC
=== err

Error reading DXF file.

