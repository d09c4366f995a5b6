Every smooth surface type, and the N direction closed by flag 32.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
POLYLINE
 70
48
 71
4
 72
3
 75
5
  0
POLYLINE
 70
49
 75
6
  0
POLYLINE
 70
16
 75
8
  0
POLYLINE
 70
16
 75
1
  0
POLYLINE
 70
16
 75
4
  0
POLYLINE
 70
16
 75
7
  0
POLYLINE
 70
24
  0
ENDSEC
=== out

Polyline: This is a 3D Polygon Mesh
          With M=4 (Open), N=3 (Closed)
          quadratic B-spline surface
Polyline: This is a 3D Polygon Mesh
          With M=4 (Closed), N=3 (Closed)
          cubic B-spline surface
Polyline: This is a 3D Polygon Mesh
          With M=4 (Open), N=3 (Open)
          Bezier surface
Polyline: This is a 3D Polygon Mesh
          With M=4 (Open), N=3 (Open)
          No smooth surface fitted
Polyline: This is a 3D Polygon Mesh
          With M=4 (Open), N=3 (Open)
          No smooth surface fitted
Polyline: This is a 3D Polygon Mesh
          With M=4 (Open), N=3 (Open)
          No smooth surface fitted
Polyline: This is a 3D Polygon Mesh
          With M=4 (Open), N=3 (Open)
          No smooth surface fitted
