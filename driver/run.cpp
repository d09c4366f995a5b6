// The command line: one drawing name, to which ".dxf" is always appended.
#include <new>
#include <string>
#include <string_view>

#include "dxf/run.h"

#ifndef DXF_VERSION
#define DXF_VERSION "0"
#endif

namespace dxf {

namespace {

constexpr std::string_view kHelp =
    "usage: dxf filename\n"
    "\n"
    "Reads the drawing filename.dxf, in the ASCII or the binary DXF form, and\n"
    "prints an account of the entities of its ENTITIES section: points, lines,\n"
    "circles (as cylinders), arcs, text, polylines and 3D polygon meshes with\n"
    "their vertices, 3D faces with their invisible edges, and the ends of\n"
    "sequences. Every other kind of entity is named as ignored.\n"
    "\n"
    "\".dxf\" is always appended to the name given, even when it ends in .dxf.\n"
    "The report goes to standard output; DXF comments and the report of a\n"
    "malformed file go to the error stream.\n"
    "\n"
    "Exit status:\n"
    "  0    the run reached its end, also when errors in the file were reported\n"
    "  1    no drawing name, the file cannot be opened, no memory, or standard\n"
    "       output could not be written\n"
    "  255  closing the drawing failed\n"
    "\n"
    "Options (only as the first argument):\n"
    "  --help     show this help\n"
    "  --version  show the version\n";

}  // namespace

int run(int argc, const char* const* argv, Opener& opener, Console& con) {
    int status;
    try {
        if (argc < 2) {
            con.out.write("usage: dxf filename\n");
            status = 1;
        } else if (std::string_view(argv[1]) == "--help") {
            con.out.write(kHelp);
            status = 0;
        } else if (std::string_view(argv[1]) == "--version") {
            con.out.write("dxf " DXF_VERSION "\n");
            status = 0;
        } else {
            status = readxf(std::string(argv[1]) + ".dxf", opener, con);
        }
    } catch (const std::bad_alloc&) {
        con.out.write("Out of memory\n");
        status = 1;
    }
    con.out.flush();
    if (con.out.failed()) {
        con.err.write("Cannot write standard output\n");
        status = 1;
    }
    con.err.flush();
    return status;
}

}  // namespace dxf
