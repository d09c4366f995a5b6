A VERTEX and a SEQEND with no POLYLINE open; a second SEQEND after the one
that ended a polyline ends attributes; bulge zero, negative and positive.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
VERTEX
 10
1
 20
2
 30
3
 42
0.25
  0
SEQEND
  0
POLYLINE
 70
8
  0
VERTEX
 42
0
  0
VERTEX
 42
-0.5
  0
VERTEX
 42
1e-9
  0
SEQEND
  0
SEQEND
  0
INSERT
 66
1
  0
ATTRIB
  0
SEQEND
  0
ENDSEC
=== out

Vertex: x = 1, y = 2, z = 3        arc, bulge = 0.25
End of Attribute.

Polyline: Open
          normal dir = 0 0 0
          extrusion distance = 0
Vertex: x = 1, y = 2, z = 3
Vertex: x = 1, y = 2, z = 3
Vertex: x = 1, y = 2, z = 3        arc, bulge = 1e-09
End of Polyline.

End of Attribute.
Ignored INSERT entity.
Ignored ATTRIB entity.

End of Attribute.

