dxf --help prints a short help on standard output and exits 0; only the
exact first argument is an option.
=== args
--help
=== out
usage: dxf -m NAME...           today's drawings, one record per line
       dxf --json NAME...       the same reading, as JSON Lines
       dxf --svg NAME           the same reading, as an SVG picture
       dxf --dxf NAME           the same reading, written back as ASCII DXF
       dxf -r [OUTPUT] NAME...  a broken drawing read anyway, every mend listed
       dxf NAME                 the classic report of an older drawing
       dxf --help | --version

With -m (--modern), dxf reads drawings of every DXF version from R12 to
R2018, in the ASCII form or either binary form, checks every group and the
sections up to 0 EOF, and reports each entity of the ENTITIES sections on
lines of its own, from its own groups; a kind it does not report is named
as ignored, and comments are shown as Comment: lines.
A NAME that ends in .dxf (in any case) is opened as given, any other gets
.dxf appended, and - reads standard input. With several names each report
starts with a line ==> NAME <==. A malformed drawing gets one line on the
error stream, NAME:LINE: MESSAGE, or NAME: byte OFFSET: MESSAGE in a
binary file.

--json writes one JSON object per line: the drawing, then each entity with
every value exact (a POLYLINE or an INSERT with its sequence as one object).
--svg writes one SVG document of the plan view, blocks and layer colours
included, complete or not at all.
--dxf writes the drawing as read as an ASCII DXF file: each line of an
ASCII drawing as it was, a binary drawing in the normal form.
-r (--recover) mends what can be mended in a broken drawing, drops what
cannot be trusted, never invents a value, and lists each mend on the error
stream, NAME:LINE: mended: WHAT, with any output.

Without -m, dxf prints the classic report of NAME.dxf (".dxf" is always
appended), which reads the older group codes only (0-79, 210-239, 999) and
writes comments and the report of a malformed file to the error stream.

Exit status:
  0    every drawing was read to its end (the classic report: also when
       errors in the file were reported)
  1    no name, a drawing cannot be opened or read, no memory, or standard
       output could not be written
  2    a drawing is malformed (-m, --json, --svg, --dxf; with -r: the file
       holds no drawing at all)
  3    with -r: a drawing was read with mends
  255  closing a drawing failed

Options (before the names; -- ends them):
  -m, --modern  read today's drawings
  --json        write JSON Lines
  --svg         write an SVG picture
  --dxf         write the drawing back as ASCII DXF
  -r, --recover read broken drawings anyway, listing every mend
  --help        show this help
  --version     show the version

