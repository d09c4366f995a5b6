// The command line. The mode is chosen here, once: a first argument of -m
// or --modern starts the modern reading of any number of drawings; any
// other first argument that is not --help or --version is the one drawing
// of the classic report, to whose name ".dxf" is always appended.
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "driver/modern.h"
#include "driver/run.h"
#include "reports/dxf.h"
#include "reports/json.h"
#include "reports/svg.h"
#include "reports/text.h"

#ifndef DXF_VERSION
// Used only when the build defines no DXF_VERSION. A definition from outside must also be a string
// literal, since kVersion joins it to its neighbours.
#define DXF_VERSION "0"
#endif

namespace dxf {

namespace {

// Printed by run when --help comes first and by modern_command when it follows other options, so a
// change to the options or exit statuses of either has to be carried over here.
constexpr std::string_view kHelp =
    "usage: dxf -m NAME...           today's drawings, one record per line\n"
    "       dxf --json NAME...       the same reading, as JSON Lines\n"
    "       dxf --svg NAME           the same reading, as an SVG picture\n"
    "       dxf --dxf NAME           the same reading, written back as ASCII DXF\n"
    "       dxf -r [OUTPUT] NAME...  a broken drawing read anyway, every mend listed\n"
    "       dxf NAME                 the classic report of an older drawing\n"
    "       dxf --help | --version\n"
    "\n"
    "With -m (--modern), dxf reads drawings of every DXF version from R12 to\n"
    "R2018, in the ASCII form or either binary form, checks every group and the\n"
    "sections up to 0 EOF, and reports each entity of the ENTITIES sections on\n"
    "lines of its own, from its own groups; a kind it does not report is named\n"
    "as ignored, and comments are shown as Comment: lines.\n"
    "A NAME that ends in .dxf (in any case) is opened as given, any other gets\n"
    ".dxf appended, and - reads standard input. With several names each report\n"
    "starts with a line ==> NAME <==. A malformed drawing gets one line on the\n"
    "error stream, NAME:LINE: MESSAGE, or NAME: byte OFFSET: MESSAGE in a\n"
    "binary file.\n"
    "\n"
    "--json writes one JSON object per line: the drawing, then each entity with\n"
    "every value exact (a POLYLINE or an INSERT with its sequence as one object).\n"
    "--svg writes one SVG document of the plan view, blocks and layer colours\n"
    "included, complete or not at all.\n"
    "--dxf writes the drawing as read as an ASCII DXF file: each line of an\n"
    "ASCII drawing as it was, a binary drawing in the normal form.\n"
    "-r (--recover) mends what can be mended in a broken drawing, drops what\n"
    "cannot be trusted, never invents a value, and lists each mend on the error\n"
    "stream, NAME:LINE: mended: WHAT, with any output.\n"
    "\n"
    "Without -m, dxf prints the classic report of NAME.dxf (\".dxf\" is always\n"
    "appended), which reads the older group codes only (0-79, 210-239, 999) and\n"
    "writes comments and the report of a malformed file to the error stream.\n"
    "\n"
    "Exit status:\n"
    "  0    every drawing was read to its end (the classic report: also when\n"
    "       errors in the file were reported)\n"
    "  1    no name, a drawing cannot be opened or read, no memory, or standard\n"
    "       output could not be written\n"
    "  2    a drawing is malformed (-m, --json, --svg, --dxf; with -r: the file\n"
    "       holds no drawing at all)\n"
    "  3    with -r: a drawing was read with mends\n"
    "  255  closing a drawing failed\n"
    "\n"
    "Options (before the names; -- ends them):\n"
    "  -m, --modern  read today's drawings\n"
    "  --json        write JSON Lines\n"
    "  --svg         write an SVG picture\n"
    "  --dxf         write the drawing back as ASCII DXF\n"
    "  -r, --recover read broken drawings anyway, listing every mend\n"
    "  --help        show this help\n"
    "  --version     show the version\n";

// The three literals are joined at compile time; with the default above the text is "dxf 0" and a
// newline.
constexpr std::string_view kVersion = "dxf " DXF_VERSION "\n";

// Setting bit 0x20 folds an ASCII capital to its small letter: 'D' is 0x44 and becomes 0x64, 'd'.
// The length test comes first because the substr offset would wrap around for a name shorter than
// four characters.
bool ends_in_dxf(std::string_view name) {
    if (name.size() < 4) return false;
    std::string_view ext = name.substr(name.size() - 4);
    return ext[0] == '.' && (ext[1] | 0x20) == 'd' && (ext[2] | 0x20) == 'x' && (ext[3] | 0x20) == 'f';
}

// How severe a drawing's status is: a drawing read with mends (3) is less
// so than one that failed (1, 2, 255), which rank by their numbers.
int severity(int status) { return status == 3 ? 1 : status == 0 ? 0 : status + 2; }

// The modern reading of every name in turn, into one renderer; the most
// severe status of them.
int run_modern(const std::vector<std::string_view>& names, Opener& opener, Console& con, modern::Renderer& out,
               modern::DxfWriter* dxf, bool recover) {
    modern::Diagnostics diag{con.err};
    // One workspace serves all the names, so its storage is set up once and not per drawing.
    auto w = std::make_unique<modern::Workspace>();
    w->dxf = dxf;
    modern::Mends mends(diag, out);
    // Without recovery the policy stays at the workspace's own stop member. The workspace keeps
    // only a pointer, so mends has to live as long as drawings are being read.
    if (recover) w->policy = &mends;
    hold(w->collector, out.holds());
    int status = 0;
    for (std::string_view name : names) {
        bool stdin_ = name == "-";
        std::string file(name);
        // "plan" becomes "plan.dxf", while "PLAN.DXF" is opened as typed. The name - is left alone
        // and also serves as the file name in diagnostics.
        if (!stdin_ && !ends_in_dxf(name)) file += ".dxf";
        std::unique_ptr<Source> src = stdin_ ? opener.open_stdin() : opener.open(file);
        int st;
        if (!src) {
            // The opener's error is asked for only after open; a failed open_stdin is reported as
            // a bad file descriptor instead. Either way the loop goes on to the next name.
            diag.system(file, stdin_ ? EBADF : opener.error());
            st = 1;
        } else {
            st = modern::read_drawing(file, names.size() > 1, *src, *w, out, diag);
            // The source is closed whatever the reading returned, and a failed close replaces that
            // status, even a 2 for a malformed drawing.
            if (!src->close()) {
                diag.system(file, src->error());
                st = 255;
            }
        }
        // Statuses are compared by rank, not by value: after a 3 (rank 1), a 1 (rank 3) takes
        // over, and a later 0 or 3 leaves it in place.
        if (severity(st) > severity(status)) status = st;
    }
    return status;
}

// Returns the exit status for a wrong command line, so that a caller can report and leave in one
// statement.
int usage_error(Console& con, const std::string& what) {
    modern::Diagnostics{con.err}.say(what);
    con.err.write("Try 'dxf --help' for more information.\n");
    return 1;
}

// The options of the modern reading, then its names; the output is chosen
// here, once, as the renderer that the reading feeds.
int modern_command(int argc, const char* const* argv, Opener& opener, Console& con) {
    // Output::text also stands for no format chosen yet, which the exclusion test below relies on.
    enum class Output { text, json, svg, dxf } output = Output::text;
    bool recover = false;
    // Starts at the first argument again: run only looked at it to choose the mode, and it may
    // itself be --json or -r.
    int i = 1;
    for (; i < argc; ++i) {
        std::string_view a = argv[i];
        // Stepping past -- before leaving the loop makes the next argument a name even if it
        // begins with a dash.
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--help") {
            con.out.write(kHelp);
            return 0;
        }
        if (a == "--version") {
            con.out.write(kVersion);
            return 0;
        }
        if (a == "-m" || a == "--modern") continue;
        if (a == "-r" || a == "--recover") {
            recover = true;
            continue;
        }
        if (a == "--json" || a == "--svg" || a == "--dxf") {
            Output o = a == "--json" ? Output::json : a == "--svg" ? Output::svg : Output::dxf;
            // Repeating the same format is accepted; only a second, different one is refused.
            if (output != Output::text && output != o) return usage_error(con, "--json, --svg and --dxf exclude each other");
            output = o;
            continue;
        }
        // A lone - has size 1 and passes as the name of standard input. Short options cannot be
        // joined: -mr is unknown.
        if (a.size() > 1 && a[0] == '-') return usage_error(con, "unknown option '" + std::string(a) + "'");
        // The first name ends the options, so in "-m a --json" the last word is taken as a drawing
        // and opened as --json.dxf.
        break;
    }
    // The views point into argv, which outlives the run.
    std::vector<std::string_view> names(argv + i, argv + argc);
    if (names.empty()) {
        con.out.write("usage: dxf [-r | --recover] [-m | --modern | --json | --svg | --dxf] NAME...\n");
        return 1;
    }
    switch (output) {
    case Output::json: {
        modern::JsonReport json(con.out);
        return run_modern(names, opener, con, json, nullptr, recover);
    }
    case Output::svg: {
        // Checked before the renderer exists, so a refused command line leaves standard output
        // untouched.
        if (names.size() != 1) return usage_error(con, "--svg takes exactly one drawing");
        modern::SvgReport svg(con.out);
        return run_modern(names, opener, con, svg, nullptr, recover);
    }
    case Output::dxf: {
        if (names.size() != 1) return usage_error(con, "--dxf takes exactly one drawing");
        modern::DxfReport dxf(con.out);
        // The report is passed twice, as the renderer and through its writer, which the workspace
        // points to during the reading; both last until run_modern returns.
        return run_modern(names, opener, con, dxf, &dxf.writer(), recover);
    }
    case Output::text:
        break;
    }
    modern::TextReport text(con.out);
    return run_modern(names, opener, con, text, nullptr, recover);
}

}  // namespace

int run(int argc, const char* const* argv, Opener& opener, Console& con) {
    int status;
    // Declared outside the try block because the handler and the output check below both choose
    // their message by it.
    bool modern = false;
    try {
        std::string_view first = argc >= 2 ? argv[1] : "";
        modern = first == "-m" || first == "--modern" || first == "--json" || first == "--svg" || first == "--dxf" ||
                 first == "-r" || first == "--recover";
        if (argc < 2) {
            con.out.write("usage: dxf filename\n");
            status = 1;
        } else if (first == "--help") {
            con.out.write(kHelp);
            status = 0;
        } else if (first == "--version") {
            con.out.write(kVersion);
            status = 0;
        } else if (modern) {
            status = modern_command(argc, argv, opener, con);
        } else {
            // Anything not recognised above is a name here, even with a leading dash, and "a.dxf"
            // is opened as "a.dxf.dxf".
            status = readxf(std::string(argv[1]) + ".dxf", opener, con);
        }
    } catch (const std::bad_alloc&) {
        // The classic report announces lack of memory on standard output, the modern reading on
        // the error stream.
        if (modern) {
            con.err.write("dxf: out of memory\n");
        } else {
            con.out.write("Out of memory\n");
        }
        status = 1;
    }
    // Flushed before the test, since buffered output may fail only when it is written out.
    con.out.flush();
    if (con.out.failed()) {
        con.err.write(modern ? "dxf: cannot write standard output\n" : "Cannot write standard output\n");
        // Lost output overrides whatever status the reading gave, including 2 and 255.
        status = 1;
    }
    // Comes last so that the message about standard output is flushed too.
    con.err.flush();
    return status;
}

}  // namespace dxf
