The bundled sample drawing (CR LF line ends, a comment, every report).
=== in.dxf from=samples/sample.dxf
=== out

LINE: x1=0 y1=0 z1=0
      x2=120 y2=0 z2=0

LINE: x1=120 y1=0 z1=0
      x2=120 y2=80 z2=0
Point at 60,40,0

Circle (cylinder): center at x = 30 y = 40 z = 0 radius = 7.5
                   normal dir = 0 0 1
                   height = 25Arc
Text

Polyline: Closed
          normal dir = 0 0 0
          extrusion distance = 0
Vertex: x = 10, y = 10, z = 0
Vertex: x = 50, y = 10, z = 0        arc, bulge = 0.414214
Vertex: x = 50, y = 30, z = 0
End of Polyline.

Polyline: This is a 3D Polygon Mesh
          With M=2 (Open), N=3 (Open)
          No smooth surface fitted
Vertex[0,0]:  70,  10, 0
Vertex[0,1]:  80,  10, 1.25
Vertex[0,2]:  90,  10, 2.5
Vertex[1,0]:  70,  20, 2.5
Vertex[1,1]:  80,  20, 3.75
Vertex[1,2]:  90,  20, 5
End of Polyline.

3DFACE:     x,y,z
       V1 : 0, 80, 0
       V2 : 120, 80, 0
       V3 : 120, 80, 25
       V4 : 0, 80, 25
       Edge 1 is Invisible/n       Edge 3 is Invisible/nIgnored INSERT entity.
Ignored INSERT entity.
Ignored ATTRIB entity.

End of Attribute.

=== err
Sample drawing: a pump skid outline, written by hand
