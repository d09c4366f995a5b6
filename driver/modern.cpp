// The modern reading of one drawing: tell its form from its first bytes,
// read every group to `0 EOF` and check the section structure, collect the
// entities of every ENTITIES section and hand each to the renderer, and
// stop at the first fault with one line that says where the file is broken.
#include "driver/modern.h"

#include "groups/modern_ascii.h"
#include "groups/modern_binary.h"

#include <cstring>
#include <string_view>

namespace dxf::modern {

namespace {

constexpr std::string_view kSentinel = "AutoCAD Binary DXF";
constexpr std::size_t kLeadIn = 22;  // the sentinel, CR, LF, Ctrl-Z and NUL

// Where the reading of the file stands.
enum class Place : std::uint8_t {
    outside,        // between sections
    after_section,  // right after 0 SECTION: its name is due
    section,        // inside a section
    entities_head,  // right after 2 ENTITIES: an entity is due
};

std::string group_name(const Group& g) { return "group " + std::to_string(g.code); }

// Whether a text is the name: a length test, then a compare of a fixed
// size, which the compiler does in place (a code 0 of a section is tested
// so, once per record).
template <std::size_t N>
bool is_name(std::string_view t, const char (&name)[N]) {
    return t.size() == N - 1 && std::memcmp(t.data(), name, N - 1) == 0;
}

// The end of the input. An entity it cuts short is neither checked nor
// reported.
int end_of_input(Reader& r, Place place, bool any_section, const std::string& name) {
    switch (place) {
    case Place::outside:
        if (!any_section) return fail(r, end_pos(r), "the file has no section");
        return 1;
    case Place::after_section:
        return fail(r, end_pos(r), "the file ends after SECTION, before the section name");
    default:
        return fail(r, end_pos(r), "the file ends inside the " + shown(name) + " section");
    }
}

// A group of the HEADER section: a 9 names the variable whose values follow.
void header_group(Header& h, std::string& var, const Group& g) {
    if (g.code == 9) {
        var.assign(g.text);
        return;
    }
    if (var == "$ACADVER" && g.code == 1) {
        h.acadver.assign(g.text);
        h.has_acadver = true;
    } else if (var == "$INSUNITS" && g.code == 70) {
        h.insunits = g.integer;
        h.has_insunits = true;
    } else if (var == "$DWGCODEPAGE" && g.code == 3) {
        h.codepage.assign(g.text);
        h.has_codepage = true;
    } else if ((var == "$EXTMIN" || var == "$EXTMAX") && (g.code == 10 || g.code == 20 || g.code == 30)) {
        bool min = var == "$EXTMIN";
        (min ? h.extmin : h.extmax)[g.code / 10 - 1] = g.real;
        (min ? h.has_extmin : h.has_extmax) = true;
    }
}

// Reads the groups of the drawing; 1 when it was read to its end, -1 when
// it is malformed, with r.fault set. One copy for each form's reader, so
// that the loop calls it directly.
template <NextFn next>
int read_groups(Reader& r, Collector& c, Renderer& out) {
    const Group& g = r.g;
    Place place = Place::outside;
    bool any_section = false;
    std::string name;  // of the section the reading is in
    // In a section: whether its records go to the renderer, and the
    // HEADER's variables.
    bool collect = false, in_header = false;
    Section kind = Section::entities;
    Header header;
    std::string var;
    for (;;) {
        int got = next(r);
        if (got < 0) return -1;
        if (got == 0) break;
        if (g.code == 999) {
            // A comment is shown where it is read, unless it stands where
            // something else is due.
            if (place == Place::after_section)
                return fail(r, g.pos, "expected the section name (group 2) after SECTION, found group 999");
            if (place == Place::entities_head)
                return fail(r, g.pos, "the ENTITIES section begins with group 999, not with an entity");
            out.comment(g.text);
            continue;
        }
        switch (place) {
        case Place::entities_head:
            if (g.code != 0)
                return fail(r, g.pos, "the ENTITIES section begins with " + group_name(g) + ", not with an entity");
            place = Place::section;
            [[fallthrough]];
        case Place::section:
            if (collect) {
                // The groups of a record, up to the next code 0 or comment.
                while (g.code != 0) {
                    if (c.open && !add(c, g, r.fault)) return -1;
                    got = next(r);
                    if (got <= 0 || g.code == 999) break;
                }
                if (got < 0) return -1;
                if (got == 0) return end_of_input(r, place, any_section, name);
                if (g.code == 999) {
                    out.comment(g.text);
                    continue;
                }
                // The record before this group is whole, even where the
                // group itself is misplaced.
                if (c.open) {
                    if (!finish(c, r.fault)) return -1;
                    out.entity(kind, c.rec);
                }
            } else if (g.code != 0) {
                if (in_header) header_group(header, var, g);
                continue;
            }
            if (is_name(g.text, "ENDSEC")) {
                place = Place::outside;
                if (in_header) out.header(header);
                if (collect) out.end_section(kind);
            } else if (is_name(g.text, "SECTION") || is_name(g.text, "EOF")) {
                return fail(r, g.pos, std::string(g.text) + " inside the " + shown(name) + " section");
            } else if (collect) {
                begin(c, g);
            }
            continue;
        case Place::after_section: {
            if (g.code != 2)
                return fail(r, g.pos, "expected the section name (group 2) after SECTION, found " + group_name(g));
            name.assign(g.text);
            bool entities = is_name(name, "ENTITIES");
            place = entities ? Place::entities_head : Place::section;
            in_header = is_name(name, "HEADER");
            kind = entities ? Section::entities : is_name(name, "TABLES") ? Section::tables : Section::blocks;
            // Every ENTITIES section is collected with its kinds' checks;
            // TABLES and BLOCKS only for a renderer that asks, without them.
            collect = entities || ((is_name(name, "TABLES") || is_name(name, "BLOCKS")) && out.wants(kind));
            start_section(c, !entities);
            continue;
        }
        case Place::outside:
            if (g.code != 0) return fail(r, g.pos, group_name(g) + " outside a section");
            if (is_name(g.text, "SECTION")) {
                place = Place::after_section;
                any_section = true;
            } else if (is_name(g.text, "EOF")) {
                if (!any_section) return fail(r, end_pos(r), "the file has no section");
                return 1;  // what follows is not read
            } else if (is_name(g.text, "ENDSEC")) {
                return fail(r, g.pos, "ENDSEC outside a section");
            } else {
                return fail(r, g.pos, "group 0 " + quote(g.text) + " outside a section");
            }
            continue;
        }
    }
    return end_of_input(r, place, any_section, name);
}

}  // namespace

int read_drawing(const std::string& file, bool several, Source& src, Workspace& w, Renderer& out,
                 Diagnostics& diag) {
    Reader& r = w.reader;
    char lead[kLeadIn + 2];
    bool ended, failed = false;
    std::size_t got = Input::read_lead(src, false, lead, sizeof lead, ended, &failed);
    // Before its first byte a drawing is only a name: one whose first read
    // fails (standard input closed or a folder, a bad disk) writes nothing,
    // as one that does not open, and no renderer hears of it.
    if (failed && got == 0) {
        diag.system(file, src.error());
        return 1;
    }
    Form form = Form::ascii;
    std::string_view rest(lead, got);
    long long offset = 0;
    if (got >= kSentinel.size() && std::memcmp(lead, kSentinel.data(), kSentinel.size()) == 0) {
        // The two bytes after the lead-in are the first record's code:
        // both zero only where codes take two bytes.
        form = got == sizeof lead && lead[kLeadIn] == 0 && lead[kLeadIn + 1] == 0 ? Form::binary_r13
                                                                                  : Form::binary_r12;
        rest.remove_prefix(got < kLeadIn ? got : kLeadIn);
        offset = static_cast<long long>(got - rest.size());
    } else if (rest.substr(0, 3) == "\xEF\xBB\xBF") {
        rest.remove_prefix(3);
        offset = 3;
    }
    start(r, form, &src, rest, offset);
    out.begin_drawing(DrawingInfo{file, form, several});
    int (*read)(Reader&, Collector&, Renderer&) = form == Form::ascii        ? read_groups<next_ascii>
                                                  : form == Form::binary_r12 ? read_groups<next_binary<1>>
                                                                             : read_groups<next_binary<2>>;
    start_drawing(w.collector);

    int status = 0;
    if (form != Form::ascii && got < kLeadIn) {
        r.fault = Fault{static_cast<long long>(got), "the file ends inside the binary lead-in"};
        status = failed ? 1 : 2;
    } else if (read(r, w.collector, out) < 0) {
        status = 2;
    }
    // A read that failed makes whatever the reading said after it moot.
    if (failed || r.in.failed()) {
        diag.system(file, src.error());
        status = 1;
    } else if (status == 2) {
        diag.malformed(file, form, r.fault);
    }
    out.end_drawing(status);
    return status;
}

}  // namespace dxf::modern
