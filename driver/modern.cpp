// The modern reading of one drawing: tell its form from its first bytes,
// read every group to `0 EOF` and check the section structure, collect the
// entities of every ENTITIES section and hand each to the renderer; at a
// fault, the run's policy decides: today's stops there, and the drawing
// gets one line that says where the file is broken.
#include "driver/modern.h"

#include "groups/modern/ascii.h"
#include "groups/modern/binary.h"
#include "groups/lead_in.h"
#include "reports/dxf.h"

#include <cstring>
#include <string_view>

namespace dxf::modern {

namespace {

// Whether a text is the name: a length test, then a compare of a fixed
// size, which the compiler does in place (a code 0 of a section is tested
// so, once per record).
template <std::size_t N>
bool is_name(std::string_view t, const char (&name)[N]) {
    return t.size() == N - 1 && std::memcmp(t.data(), name, N - 1) == 0;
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

// What the reading hands on group by group, besides its records: nothing
// for the reports, every group for --dxf. Chosen once per drawing, as a
// type, so that the reports' loops carry no trace of it.
struct NoTap {
    NoTap(Reader&, DxfWriter*) {}
    void before() {}
    void after(int) {}
    void commit() {}
    void discard() {}
    void finish(bool) {}
};

// The groups for --dxf: an ASCII group as the bytes it was read from, a
// binary one in the normal form, held until its record is accepted.
template <NextFn next>
struct DxfTap {
    static constexpr bool kAscii = next == &next_ascii;
    Reader& r;
    DxfWriter& w;
    DxfTap(Reader& reader, DxfWriter* writer) : r(reader), w(*writer) {}
    void before() {
        w.mark();
        if constexpr (kAscii) r.in.keep_from = r.in.cur;
    }
    void after(int got) {
        if (got <= 0) {
            w.drop_last();
        } else if constexpr (kAscii) {
            w.pending().append(r.in.keep_from, r.in.cur);
            w.ended_raw();
        } else {
            w.normal(r.g);
        }
    }
    void commit() { w.commit(); }
    void discard() { w.discard(); }
    void finish(bool eof_read) { w.finish(eof_read); }
};

// The next group, handed to the tap too.
template <NextFn next, typename Tap>
[[gnu::always_inline]] inline int next_tapped(Reader& r, Tap& tap) {
    tap.before();
    int got = next(r);
    tap.after(got);
    return got;
}

// The groups of a record after its code 0, up to the next code 0 or
// comment: 1 with that group current, 0 at the end of the input, -1 at a
// fault. The loop that most groups of a drawing go through, on its own so
// that it holds the reader and the collector as it is handed them.
template <NextFn next, typename Tap>
[[gnu::always_inline]] inline int record_groups(Reader& r, Collector& c, Tap& tap) {
    const Group& g = r.g;
    int got = 1;
    while (g.code != 0) {
        if (c.open && !add(c, g, r.fault)) return raised(r);
        got = next_tapped<next>(r, tap);
        if (got <= 0 || g.code == 999) break;
    }
    return got;
}

// What a step of the reading leaves to do: read the next group, or end,
// the drawing read to its end or stopped at a fault (r.fault).
constexpr int kGoOn = 0, kRead = 1, kStopped = -1;

// The section structure of a drawing: where the reading stands, one method
// for each place, each taking the group just read. One copy for each
// form's reader, so that the loops call it directly.
template <NextFn next, typename Tap>
struct Sections {
    enum class Place : std::uint8_t { outside, after_section, section, entities_head };

    Reader& r;
    Collector& c;
    Renderer& out;
    Tap tap;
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

    Sections(Reader& reader, Collector& collector, Renderer& renderer, DxfWriter* dxf)
        : r(reader), c(collector), out(renderer), tap(reader, dxf) {}

    // Reads the groups of the drawing: kRead or kStopped.
    int read() {
        int step = read_all();
        if (step == kStopped) tap.discard();
        return step;
    }

    int read_all() {
        for (;;) {
            int got = next_tapped<next>(r, tap);
            if (got < 0) return kStopped;
            if (got == 0) return end_of_input();
            // A comment is shown where it is read, unless it stands where
            // something else is due.
            if (g.code == 999 && (place == Place::outside || place == Place::section)) {
                out.comment(g.text);
                continue;
            }
            int step;
            switch (place) {
            case Place::outside: step = outside(); break;
            case Place::after_section: step = after_section(); break;
            case Place::entities_head: step = entities_head(); break;
            default: step = in_section(); break;
            }
            if (step != kGoOn) return step;
        }
    }

    // Between sections: only a SECTION, or the EOF that ends the drawing.
    int outside() {
        if (g.code != 0) return fail(r, FaultKind::group_outside, g.pos, g.code);
        tap.commit();
        if (is_name(g.text, "SECTION")) {
            place = Place::after_section;
            any_section = true;
            return kGoOn;
        }
        if (is_name(g.text, "EOF")) {  // what follows is not read
            if (!any_section) return end_of_input();
            tap.finish(true);
            return kRead;
        }
        if (is_name(g.text, "ENDSEC")) return fail(r, FaultKind::endsec_outside, g.pos);
        return fail(r, FaultKind::record_outside, g.pos, g.text);
    }

    // Right after 0 SECTION: its name is due, a comment too being a fault.
    int after_section() {
        if (g.code != 2) return fail(r, FaultKind::no_section_name, g.pos, g.code);
        name.assign(g.text);
        bool entities = is_name(name, "ENTITIES");
        place = entities ? Place::entities_head : Place::section;
        in_header = is_name(name, "HEADER");
        kind = entities ? Section::entities : is_name(name, "TABLES") ? Section::tables : Section::blocks;
        // Every ENTITIES section is collected with its kinds' checks;
        // TABLES and BLOCKS only for a renderer that asks, without them.
        collect = entities || ((is_name(name, "TABLES") || is_name(name, "BLOCKS")) && out.wants(kind));
        start_section(c, !entities);
        return kGoOn;
    }

    // Right after 2 ENTITIES: an entity is due, a comment too being a fault.
    int entities_head() {
        if (g.code != 0) return fail(r, FaultKind::entities_head, g.pos, g.code);
        place = Place::section;
        return in_section();
    }

    // Inside a section: its records, up to its ENDSEC.
    int in_section() {
        if (collect) {
            int got = record_groups<next>(r, c, tap);
            if (got < 0) return kStopped;
            if (got == 0) return end_of_input();
            if (g.code == 999) {
                out.comment(g.text);
                return kGoOn;
            }
            // The record before this group is whole, even where the
            // group itself is misplaced.
            if (c.open) {
                if (!finish(c, r.fault)) return raised(r);
                out.entity(kind, c.rec);
            }
        } else if (g.code != 0) {
            if (in_header) {
                if (g.code == 9) tap.commit();  // a variable is a HEADER's record
                header_group(header, var, g);
            }
            return kGoOn;
        }
        tap.commit();
        if (is_name(g.text, "ENDSEC")) {
            place = Place::outside;
            if (in_header) {
                read_header(c, header);
                out.header(header);
            }
            if (collect) out.end_section(kind);
        } else if (is_name(g.text, "SECTION") || is_name(g.text, "EOF")) {
            return fail(r, FaultKind::section_in_section, g.pos, g.text, name);
        } else if (collect) {
            begin(c, g);
        }
        return kGoOn;
    }

    // The end of the input, or the EOF between sections. An entity it cuts
    // short is neither checked nor reported.
    int end_of_input() {
        switch (place) {
        case Place::outside:
            if (!any_section) return fail(r, FaultKind::no_section, end_pos(r));
            tap.finish(false);
            return kRead;
        case Place::after_section:
            return fail(r, FaultKind::end_after_section, end_pos(r));
        default:
            return fail(r, FaultKind::end_in_section, end_pos(r), "", name);
        }
    }
};

template <NextFn next, typename Tap>
int read_groups(Reader& r, Collector& c, Renderer& out, DxfWriter* dxf) {
    return Sections<next, Tap>(r, c, out, dxf).read();
}

using ReadFn = int (*)(Reader&, Collector&, Renderer&, DxfWriter*);

// The reading of a form, with the tap of the run's output.
template <NextFn next>
ReadFn reading(const DxfWriter* dxf) {
    return dxf ? read_groups<next, DxfTap<next>> : read_groups<next, NoTap>;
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
    if (got >= kBinarySentinel.size() && std::memcmp(lead, kBinarySentinel.data(), kBinarySentinel.size()) == 0) {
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
    start(r, form, &src, rest, offset, *w.policy);
    r.in.keep = w.dxf && form == Form::ascii ? &w.dxf->pending() : nullptr;
    start_drawing(w.collector);
    out.begin_drawing(DrawingInfo{file, form, several, &w.collector.decoder});
    if (w.dxf) w.dxf->begin_drawing(form, offset == 3 && form == Form::ascii);
    ReadFn read = form == Form::ascii        ? reading<next_ascii>(w.dxf)
                  : form == Form::binary_r12 ? reading<next_binary<1>>(w.dxf)
                                             : reading<next_binary<2>>(w.dxf);

    int status = 0;
    if (form != Form::ascii && got < kLeadIn) {
        fail(r, FaultKind::cut_lead_in, static_cast<long long>(got));
        status = failed ? 1 : 2;
    } else if (read(r, w.collector, out, w.dxf) == kStopped) {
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
    end_drawing(w.collector);
    return status;
}

}  // namespace dxf::modern
