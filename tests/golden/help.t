dxf --help prints a short help on standard output and exits 0; only the
exact first argument is an option.
=== args
--help
=== out
usage: dxf filename

Reads the drawing filename.dxf, in the ASCII or the binary DXF form, and
prints an account of the entities of its ENTITIES section: points, lines,
circles (as cylinders), arcs, text, polylines and 3D polygon meshes with
their vertices, 3D faces with their invisible edges, and the ends of
sequences. Every other kind of entity is named as ignored.

".dxf" is always appended to the name given, even when it ends in .dxf.
The report goes to standard output; DXF comments and the report of a
malformed file go to the error stream.

Exit status:
  0    the run reached its end, also when errors in the file were reported
  1    no drawing name, the file cannot be opened, no memory, or standard
       output could not be written
  255  closing the drawing failed

Options (only as the first argument):
  --help     show this help
  --version  show the version

