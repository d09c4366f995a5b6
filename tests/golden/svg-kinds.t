--svg on samples/kinds.dxf, which has most kinds of entity, layers with
colours, one layer off and one frozen, and a block inserted twice with
nested blocks. Its document is also samples/kinds.svg, which the README
shows and which tests/browser_test.py renders and holds to the output of
dxf --svg.
=== args
--svg
in
=== in.dxf from=samples/kinds.dxf
=== out from=samples/kinds.svg
