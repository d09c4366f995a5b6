3DFACE corners and invisible edges: flags 0, 5, 15, 16 and a three-sided face.
The edge texts end in a slash and n, and the line stays open.
=== in.dxf
  0
SECTION
  2
ENTITIES
  0
3DFACE
 10
0
 20
0
 30
0
 11
1
 21
0
 31
0
 12
1
 22
1
 32
0
 13
0
 23
1
 33
0
 70
0
  0
3DFACE
 70
5
  0
3DFACE
 70
15
  0
3DFACE
 70
16
  0
3DFACE
 10
-1.5
 11
2
 12
3.25
 22
4
 32
5
 13
3.25
 23
4
 33
5
 70
2
  0
ENDSEC
=== out

3DFACE:     x,y,z
       V1 : 0, 0, 0
       V2 : 1, 0, 0
       V3 : 1, 1, 0
       V4 : 0, 1, 0

3DFACE:     x,y,z
       V1 : 0, 0, 0
       V2 : 1, 0, 0
       V3 : 1, 1, 0
       V4 : 0, 1, 0
       Edge 1 is Invisible/n       Edge 3 is Invisible/n
3DFACE:     x,y,z
       V1 : 0, 0, 0
       V2 : 1, 0, 0
       V3 : 1, 1, 0
       V4 : 0, 1, 0
       Edge 1 is Invisible/n       Edge 2 is Invisible/n       Edge 3 is Invisible/n       Edge 4 is Invisible/n
3DFACE:     x,y,z
       V1 : 0, 0, 0
       V2 : 1, 0, 0
       V3 : 1, 1, 0
       V4 : 0, 1, 0

3DFACE:     x,y,z
       V1 : -1.5, 0, 0
       V2 : 2, 0, 0
       V3 : 3.25, 4, 5
       V4 : 3.25, 4, 5
       Edge 2 is Invisible/n
