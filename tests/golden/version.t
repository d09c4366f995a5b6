dxf --version prints the version and exits 0.
=== args
--version
=== out
dxf 1.0.0

