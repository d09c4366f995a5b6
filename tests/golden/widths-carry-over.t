A VERTEX takes the default widths of the last POLYLINE into slots 40 and 41;
a CIRCLE without group 40 prints what slot 40 holds as its radius. Its own
group 40 overrides for that VERTEX alone; a POLYLINE without widths gives 0.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POLYLINE
 40
0.5
 41
0.25
  0
VERTEX
  0
CIRCLE
  0
VERTEX
 40
2.0
  0
CIRCLE
  0
VERTEX
  0
CIRCLE
  0
SEQEND
  0
VERTEX
  0
CIRCLE
  0
POLYLINE
  0
VERTEX
  0
CIRCLE
  0
ENDSEC
=== out

Polyline: Open
          normal dir = 0 0 0
          extrusion distance = 0
Vertex: x = 0, y = 0, z = 0
Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 0.5
                   normal dir = 0 0 0
                   height = 0
Vertex: x = 0, y = 0, z = 0
Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 2
                   normal dir = 0 0 0
                   height = 0
Vertex: x = 0, y = 0, z = 0
Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 0.5
                   normal dir = 0 0 0
                   height = 0
End of Polyline.

Vertex: x = 0, y = 0, z = 0
Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 0.5
                   normal dir = 0 0 0
                   height = 0
Polyline: Open
          normal dir = 0 0 0
          extrusion distance = 0
Vertex: x = 0, y = 0, z = 0
Circle (cylinder): center at x = 0 y = 0 z = 0 radius = 0
                   normal dir = 0 0 0
                   height = 0
