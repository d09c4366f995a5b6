A type name is cut to its first 19 characters; 19 are held whole.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
VERY_LONG_ENTITY_TYPE_NAME
  0
NINETEEN_CHARACTERS
  0
ENDSEC
=== out
Ignored VERY_LONG_ENTITY_TY entity.
Ignored NINETEEN_CHARACTERS entity.

