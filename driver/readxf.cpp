// The run over one drawing: open it, tell ASCII from binary, scan to the
// ENTITIES section, report entity after entity, and wind down.
#include <cstring>
#include <memory>
#include <string_view>

#include "entities/classic/entity.h"
#include "driver/dispatch.h"
#include "driver/run.h"
#include "entities/classic/collector.h"
#include "groups/classic/reader.h"
#include "groups/lead_in.h"

namespace dxf {

namespace {

constexpr long long kFirstRecord = kLeadIn;

constexpr std::uint64_t kSection = name_key("SECTION"), kEntities = name_key("ENTITIES");

bool text_is(const Group& g, std::uint64_t key) { return name_key(g.gtext, g.gtext_len) == key; }

// All working storage of one run, set up once.
struct Run {
    explicit Run(Console& con) : reader(con.err), reports(con.out) {}
    Reader reader;
    Collector collector;
    Reports reports;
};

void cannot_open(Console& con, const char* what, const std::string& fname) {
    con.err.write(what);
    con.err.write(fname);
    con.err.write("\n");
}

// Reads and drops n bytes, or up to the end of the input.
void skip(Source& src, long long n) {
    char buf[64];
    while (n > 0) {
        long long got = src.read(buf, static_cast<std::size_t>(n < 64 ? n : 64));
        if (got <= 0) return;
        n -= got;
    }
}

// Reads up to the ENTITIES section and makes its first group current.
void find_entities(Reader& r) {
    Group& g = r.g;
    while (!r.errored) {
        if (!ingroup(r)) break;
        if (g.gcode == 0 && text_is(g, kSection)) {
            if (!ingroup(r) || g.gcode != 2) {
                dxferr(r);
                break;
            }
            if (text_is(g, kEntities)) break;
        }
    }
    // The look-ahead read. After a scan that found no section this read
    // fails too, and the report shows the last group of the file.
    if (!r.errored && !ingroup(r)) dxferr(r);
}

}  // namespace

int readxf(const std::string& fname, Opener& opener, Console& con) {
    std::unique_ptr<Source> src = opener.open(fname);
    if (!src) {
        cannot_open(con, "Cannot open DXF file ", fname);
        return 1;
    }
    auto run = std::make_unique<Run>(con);
    Reader& r = run->reader;

    // The binary test reads through the text-mode translation, as the
    // ASCII reader does. Its bytes are kept: the ASCII reader starts with
    // them, so the file is read from its first byte without a seek.
    char binsent[20] = {};
    bool ended;
    std::size_t got = Input::read_lead(*src, true, binsent, kBinarySentinel.size(), ended);
    r.binary = got == kBinarySentinel.size() && std::memcmp(binsent, kBinarySentinel.data(), got) == 0;
    if (r.binary) {
        src->close();
        src = opener.open(fname);
        if (!src) {
            cannot_open(con, "Cannot open binary DXF file ", fname);
            return 1;
        }
        // A source that cannot seek is read up to the first record instead.
        if (!src->seek(kFirstRecord)) skip(*src, kFirstRecord);
        r.in.start(src.get(), false);
    } else {
        r.in.start(src.get(), true, std::string_view(binsent, got), ended);
    }

    r.errored = false;
    find_entities(r);
    auto collect = collector_for(r);
    while (!r.errored && collect(r, run->collector)) dispatch(run->collector.rec, run->reports);

    if (r.errored) con.err.write("\nError reading DXF file.\n");
    return src->close() ? 0 : 255;
}

}  // namespace dxf
