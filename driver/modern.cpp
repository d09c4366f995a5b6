// The modern reading of one drawing: tell its form from its first bytes,
// read every group to `0 EOF` and check the section structure, collect the
// entities of every ENTITIES section and hand each to the renderer; at a
// fault, the run's policy decides: today's stops there, and the drawing
// gets one line that says where the file is broken.
#include "driver/modern.h"

#include "groups/modern/ascii.h"
#include "groups/modern/binary.h"
#include "groups/modern/search.h"
#include "groups/lead_in.h"
#include "reports/dxf.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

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
    } else if (var == "$DIMASZ" && g.code == 40) {
        h.dimasz = g.real;
        h.has_dimasz = true;
    } else if (var == "$DIMSCALE" && g.code == 40) {
        h.dimscale = g.real;
        h.has_dimscale = true;
    }
}

// Whether a reader is the ASCII form's: told by a specialization, since
// comparing functions' addresses is not a constant expression everywhere
// (not with sanitizers).
template <NextFn next>
inline constexpr bool kAsciiReader = false;
template <>
inline constexpr bool kAsciiReader<next_ascii> = true;

// What the reading hands on group by group, besides its records: nothing
// for the reports, every group for --dxf. Chosen once per drawing, as a
// type, so that the reports' loops carry no trace of it.
struct NoTap {
    NoTap(Reader&, DxfWriter*) {}
    void before() {}
    void after(int) {}
    void commit() {}
    void discard() {}
    void drop_held() {}
    void drop_last() {}
    void flush() {}
    void add(int, std::string_view) {}
    void replace_last(const Group&, std::string_view) {}
    void recount(long long) {}
    void opened() {}
    void finish(bool) {}
};

// The groups for --dxf: an ASCII group as the bytes it was read from, a
// binary one and a mended one in the normal form, held until its record
// is accepted.
template <NextFn next>
struct DxfTap {
    static constexpr bool kAscii = kAsciiReader<next>;
    Reader& r;
    DxfWriter& w;
    DxfTap(Reader& reader, DxfWriter* writer) : r(reader), w(*writer) {}
    void before() {
        w.mark();
        if constexpr (kAscii) {
            r.in.keep.from = r.in.cur;
            r.mark = w.pending().size();
        }
    }
    void after(int got) {
        if (got <= 0) {
            w.drop_last();
            return;
        }
        if constexpr (kAscii) {
            w.pending().append(r.in.keep.from, r.in.cur);
            w.ended_raw();
            if (r.mended) [[unlikely]] {
                w.normal(r.g);
                r.mended = false;
            }
        } else {
            w.normal(r.g);
        }
    }
    void commit() { w.commit(); }
    void discard() { w.discard(); }
    void drop_held() { w.drop_held(); }
    void drop_last() { w.drop_last(); }
    void flush() { w.flush(); }
    void add(int code, std::string_view text) { w.add(code, text); }
    void replace_last(const Group& g, std::string_view text) { w.replace_last(g, text); }
    void recount(long long count) { w.recount(count); }
    void opened() { w.opened(); }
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

bool line_fault(FaultKind k) {
    return k == FaultKind::code_not_integer || k == FaultKind::nul_byte || k == FaultKind::code_out_of_range ||
           k == FaultKind::unknown_code || k == FaultKind::binary_comment;
}
bool value_fault(FaultKind k) {
    return k == FaultKind::not_real || k == FaultKind::not_integer || k == FaultKind::not_hex ||
           k == FaultKind::value_out_of_range || k == FaultKind::not_finite;
}
bool cut_fault(FaultKind k) {
    return k == FaultKind::end_before_value || k == FaultKind::cut_code || k == FaultKind::cut_value;
}

// The section structure of a drawing: where the reading stands, one method
// for each place, each taking the group just read. One copy for each
// form's reader, tap and policy, so that the loops call it directly. A
// recovering reading (kRecover) meets its faults in the cold methods at
// the end, and keeps, record by record, what they need: the record under
// way, and its bytes for a search.
template <NextFn next, typename Tap, bool kRecover>
struct Sections {
    enum class Place : std::uint8_t { outside, after_section, section, entities_head };
    static constexpr bool kAscii = kAsciiReader<next>;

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

    // A recovering reading: the record under way in a section (its code 0,
    // or a HEADER's 9, read), whether a mend dropped it, whether a BLOCK
    // has not reached its ENDBLK, an ENDSEC that the next group may prove
    // early, whether a section was opened, and the first fault met, which
    // is the drawing's when none was.
    bool rec_open = false, dropped = false, block_open = false, held_endsec = false, opened = false;
    bool in_blocks = false;
    long long rec_pos = 0, endsec_pos = 0, section_pos = 0;
    bool faulted = false, given_up = false;
    Fault first_fault;
    RecordNames names;
    std::vector<std::string> comments;  // of the record under way, until it is accepted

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
            int step;
            if (got < 0) {
                step = kStopped;
            } else if (got == 0) {
                step = end_of_input();
            } else if (g.code == 999 && (place == Place::outside || place == Place::section)) {
                // A comment is shown where it is read, unless it stands
                // where something else is due.
                comment();
                continue;
            } else {
                switch (place) {
                case Place::outside: step = outside(); break;
                case Place::after_section: step = after_section(); break;
                case Place::entities_head: step = entities_head(); break;
                default: step = in_section(); break;
                }
            }
            if constexpr (kRecover) {
                if (step == kStopped && !r.in.failed()) step = mend();
            }
            if (step != kGoOn) return step;
        }
    }

    // Between sections: only a SECTION, or the EOF that ends the drawing.
    int outside() {
        if constexpr (kRecover) {
            if (held_endsec) {
                int step = after_endsec();
                if (step != kGoOn + 2) return step;
            }
            keep_from_group();
        }
        if (g.code != 0) return fail(r, FaultKind::group_outside, g.pos, g.code);
        if (is_name(g.text, "SECTION")) {
            tap.commit();
            place = Place::after_section;
            section_pos = g.pos;
            any_section = true;
            return kGoOn;
        }
        if (is_name(g.text, "EOF")) {  // what follows is not read
            if constexpr (kRecover) {
                if (!opened) return end_fail();
            }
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
        std::string_view n = g.text;
        if constexpr (kRecover) {
            std::string_view standard = standard_section(n);
            // A name in another case; one with blanks around it is left as -m reads it.
            if (!standard.empty() && standard != n && n.size() == standard.size()) {
                list(g.pos + 1, "section name '" + shown(n) + "' read as " + std::string(standard));
                tap.replace_last(g, standard);
                n = standard;
            }
        }
        open_section(n);
        return kGoOn;
    }

    // A section whose head was lost, opened where a record of it was
    // found: the head is written back, and the record read as its first,
    // even in an ENTITIES section.
    void open_found(std::string_view to) {
        tap.add(0, "SECTION");
        tap.add(2, to);
        open_section(to);
        place = Place::section;
    }

    // The reading enters the section of this name, its 2 group read.
    void open_section(std::string_view n) {
        name.assign(n);
        bool entities = is_name(name, "ENTITIES");
        place = entities ? Place::entities_head : Place::section;
        in_header = is_name(name, "HEADER");
        kind = entities ? Section::entities : is_name(name, "TABLES") ? Section::tables : Section::blocks;
        // Every ENTITIES section is collected with its kinds' checks;
        // TABLES and BLOCKS only for a renderer that asks, without them.
        collect = entities || ((is_name(name, "TABLES") || is_name(name, "BLOCKS")) && out.wants(kind));
        start_section(c, !entities);
        tap.opened();
        if constexpr (kRecover) {
            in_blocks = is_name(name, "BLOCKS");
            opened = any_section = true;
            rec_open = dropped = block_open = false;
            r.policy->opened();
        }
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
                comment();
                return kGoOn;
            }
            if constexpr (kRecover) {
                if (!names.ok(g)) return not_a_name();
            }
            // The record before this group is whole, even where the
            // group itself is misplaced.
            if (c.open) {
                if (!finish(c, r.fault)) {
                    if constexpr (!kRecover) return raised(r);
                    if (r.fault.kind != FaultKind::vertex_count) return raised(r);
                    mend_count();
                }
                show_comments();
                out.entity(kind, c.rec);
            }
        } else if (g.code != 0) {
            if (in_header) {
                if (g.code == 9) {
                    accept();
                    if constexpr (kRecover) begin_record();
                }
                header_group(header, var, g);
            }
            return kGoOn;
        } else if constexpr (kRecover) {
            if (!names.ok(g)) return not_a_name();
            // In the HEADER only variables stand: a record of a listed name
            // of another section ends it, any other is out of step.
            if (in_header && !is_name(g.text, "ENDSEC") && !is_name(g.text, "SECTION") && !is_name(g.text, "EOF"))
                return record_in_header();
        }
        accept();
        if (is_name(g.text, "ENDSEC")) {
            if constexpr (kRecover) {
                // Whether it ends the section, the next group tells.
                held_endsec = true;
                endsec_pos = g.pos;
                place = Place::outside;
                rec_open = false;
                return kGoOn;
            }
            close_section();
        } else if (is_name(g.text, "SECTION") || is_name(g.text, "EOF")) {
            return fail(r, FaultKind::section_in_section, g.pos, g.text, name);
        } else {
            if (collect) begin(c, g);
            if constexpr (kRecover) {
                begin_record();
                if (in_blocks) [[unlikely]] {
                    if (is_name(g.text, "BLOCK")) block_open = true;
                    if (is_name(g.text, "ENDBLK")) block_open = false;
                }
            }
        }
        return kGoOn;
    }

    // The record before the group just read has been accepted: written
    // back, or let go when a mend dropped it.
    void accept() {
        if constexpr (kRecover) {
            if (dropped) {
                tap.drop_held();
                if (!comments.empty()) [[unlikely]]
                    comments.clear();
                dropped = false;
                return;
            }
            show_comments();
        }
        tap.commit();
    }

    // A comment read where one may stand. A recovering reading holds those
    // of the record under way until the record is accepted, since a record
    // that a mend drops is not shown, its comments neither.
    void comment() {
        if constexpr (kRecover) {
            if (dropped) return;
            if (rec_open) {
                comments.emplace_back(g.text);
                return;
            }
        }
        out.comment(g.text);
    }
    void show_comments() {
        if constexpr (kRecover) {
            if (!comments.empty()) [[unlikely]]
                show_held_comments();
        }
    }
    [[gnu::cold, gnu::noinline]] void show_held_comments() {
        for (const std::string& text : comments) out.comment(text);
        comments.clear();
    }

    // The section ends: its HEADER read, its renderer told.
    void close_section() {
        place = Place::outside;
        if (in_header) {
            read_header(c, header);
            out.header(header);
        }
        if (collect) out.end_section(kind);
    }

    // The end of the input, or the EOF between sections. An entity it cuts
    // short is neither checked nor reported.
    int end_of_input() {
        if constexpr (kRecover) {
            if (held_endsec) {
                held_endsec = false;
                close_section();
            }
            if (!opened) return end_fail();
            if (place != Place::outside) return mend_end();
        }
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

    // ---- The recovering reading: its mends, out of the loops. ----

    void list(long long pos, const std::string& what) { r.policy->list(pos, what); }

    // A step taken by a mend meets its own faults: mended in turn.
    int retry(int step) { return step == kStopped && !r.in.failed() ? mend() : step; }

    std::string at(long long pos) const { return (kAscii ? "line " : "byte ") + std::to_string(pos); }
    std::string span(long long a, long long b) const {
        if (b <= a) return at(a);
        return (kAscii ? "lines " : "bytes ") + std::to_string(a) + "-" + std::to_string(b);
    }
    std::string the_record() const { return "the " + shown(record_name()) + " at " + at(rec_pos); }

    // The name of the record under way, from its bytes: their first line
    // (the record's second), or in binary the string after its code.
    std::string record_name() const {
        std::string b = kept_bytes();
        if constexpr (kAscii) {
            std::string n = b.substr(0, b.find('\n'));
            if (!n.empty() && n.back() == '\r') n.pop_back();
            return n;
        } else {
            std::size_t at_name = name_at(b);
            if (at_name > b.size()) return {};
            return b.substr(at_name, b.find('\0', at_name) - at_name);
        }
    }

    // Where the name of a binary record starts in its bytes: after its
    // code 0, two bytes in R13 codes, one in R12 codes or three behind the
    // 255 escape.
    std::size_t name_at(std::string_view bytes) const {
        return r.form == Form::binary_r13 ? 2 : !bytes.empty() && bytes[0] == '\xFF' ? 3 : 1;
    }

    // A record starts with the group just read: its bytes are kept from
    // its first one.
    void begin_record() {
        rec_open = true;
        dropped = false;
        rec_pos = g.pos;
        keep_from_group();
    }

    // The bytes kept for a search start at the group just read.
    void keep_from_group() {
        Input& in = r.in;
        Bytes& kept = r.kept;
        const char* from = in.keep_record.from;
        if constexpr (kAscii) {
            // An ASCII record is kept from its second line, the value of its
            // first group, where the search for the next record starts.
            auto at = [](const char* p) { return reinterpret_cast<std::uintptr_t>(p); };
            const char* v = g.text.data();
            if (at(v) >= at(from) && at(v) < at(in.cur)) [[likely]] {
                kept.clear();
                in.keep_record.from = v;
                return;
            }
            // A value gathered from several blocks: back over its line.
            std::size_t lfs = in.cur > from ? (in.cur[-1] == '\n' ? 2 : 1) : (!kept.empty() && kept.back() == '\n' ? 2 : 1);
            for (const char* p = in.cur; p > from;) {
                --p;
                if (*p == '\n' && --lfs == 0) {
                    kept.clear();
                    in.keep_record.from = p + 1;
                    return;
                }
            }
            for (std::size_t i = kept.size(); i > 0;) {
                --i;
                if (kept[i] == '\n' && --lfs == 0) {
                    kept.erase_front(i + 1);
                    return;
                }
            }
        } else {
            long long block = in.offset(from);
            if (g.pos >= block) {
                kept.clear();
                in.keep_record.from = from + (g.pos - block);
            } else if (g.pos > r.kept_off) {
                kept.erase_front(static_cast<std::size_t>(g.pos - r.kept_off));
            }
            r.kept_off = g.pos;
        }
    }

    // The bytes kept, from the record's first one to where reading stands.
    std::string kept_bytes() const {
        std::string bytes(r.kept.view());
        bytes.append(r.in.keep_record.from, r.in.cur);
        return bytes;
    }

    // The fault just met, under a policy that mends: mended where this
    // place knows how, else kStopped.
    [[gnu::cold, gnu::noinline]] int mend() {
        if (given_up) return kStopped;
        Fault f = r.fault;
        if (!faulted) {
            faulted = true;
            first_fault = f;
        }
        FaultKind k = f.kind;
        if (k == FaultKind::cut_lead_in) return kStopped;
        if (k == FaultKind::no_section) return end_fail();
        if (cut_fault(k) || k == FaultKind::end_after_section || k == FaultKind::end_in_section)
            return opened ? mend_end() : end_fail();
        switch (place) {
        case Place::outside:
            // A fault right after an ENDSEC: the ENDSEC ended its section.
            if (held_endsec) {
                held_endsec = false;
                close_section();
            }
            if (k == FaultKind::endsec_outside) {
                list(f.pos, "ENDSEC outside a section: dropped");
                tap.drop_last();
                return kGoOn;
            }
            // Only a record of a listed name opens its section: any other
            // name outside a section (zero bytes before a string in
            // binary, a value out of step) is far likelier no record.
            if (k == FaultKind::record_outside && is_record_name_of(g) && section_of(g.text) != "OBJECTS")
                return records_outside();
            if (k == FaultKind::record_outside) return skip_outside(g.pos, true);
            if (k == FaultKind::group_outside) {
                std::string_view standard = value_names_section();
                if (!standard.empty()) return name_without_section(g.pos + 1, standard, true);
                return skip_outside(g.pos, true);
            }
            if (line_fault(k)) {
                std::string_view standard = standard_section(f.text);
                if (!standard.empty() && kAscii) return name_without_section(f.pos, standard, false);
            }
            return skip_outside(f.pos, false);
        case Place::after_section:
            if (line_fault(k) && kAscii) {
                std::string_view standard = standard_section(f.text);
                if (!standard.empty()) {
                    list(f.pos, "section name at line " + std::to_string(f.pos) + " without its 2: read as the " +
                                    std::string(standard) + " section");
                    tap.flush();
                    tap.add(2, standard);
                    open_section(standard);
                    return kGoOn;
                }
            }
            return section_without_name();
        case Place::entities_head:
            if (line_fault(k)) return drop_and_search(lost_words(f), f.pos);
            return skip_head(k == FaultKind::entities_head ? g.pos : f.pos, k == FaultKind::entities_head);
        case Place::section: break;
        }
        if (k == FaultKind::section_in_section) {
            list(f.pos, "the " + shown(name) + " section has no ENDSEC: ended at " + at(f.pos));
            tap.add(0, "ENDSEC");
            close_section();
            rec_open = false;
            return retry(outside());
        }
        if (value_fault(k) || k == FaultKind::vertex_before_first) {
            std::string what = k == FaultKind::vertex_before_first
                                   ? "group " + std::to_string(f.code) + " before the first vertex"
                                   : value_words(f);
            drop(what, f.pos);
            return kGoOn;
        }
        if (line_fault(k)) return drop_and_search(lost_words(f), f.pos);
        return kStopped;
    }

    // An LWPOLYLINE whose 90 differs from its vertices, which finish()
    // found: read as the vertices read, and written back with their count.
    [[gnu::cold, gnu::noinline]] void mend_count() {
        list(r.fault.pos, "LWPOLYLINE has " + std::to_string(r.fault.count) + " vertices where its 90 says " +
                              std::to_string(r.fault.stated) + ": read as " + std::to_string(r.fault.count));
        settle(c);
        tap.recount(r.fault.count);
    }

    // What a value fault says.
    std::string value_words(const Fault& f) const {
        std::string s = "value ";
        if (f.kind != FaultKind::not_finite) s += "'" + shown(f.text) + "' ";
        s += "of group " + std::to_string(f.code) + " ";
        switch (f.kind) {
        case FaultKind::not_real: s += "is not a real"; break;
        case FaultKind::not_integer: s += "is not an integer"; break;
        case FaultKind::not_hex: s += "is not hex digit pairs"; break;
        case FaultKind::value_out_of_range:
            s += "is out of range for a ";
            s += kClassName[static_cast<std::size_t>(f.cls)];
            break;
        default: s += "is not a finite real"; break;
        }
        return s;
    }

    // What a fault that loses the place says.
    std::string lost_words(const Fault& f) const {
        if (!kAscii) return "byte " + std::to_string(f.pos) + " is not a group";
        if (f.kind == FaultKind::nul_byte) return "line " + std::to_string(f.pos) + " holds a NUL byte";
        return "line " + std::to_string(f.pos) + " is not a group code";
    }

    // The record under way is dropped where a value fault was met; its
    // other groups are read on, and let go with it.
    void drop(const std::string& what, long long pos) {
        if (!rec_open || dropped) {
            list(pos, what + ": group dropped");
            return;
        }
        list(pos, what + ": " + the_record() + " dropped");
        r.policy->dropped();
        dropped = true;
        comments.clear();
        c.open = false;
    }

    // A code 0 in the HEADER that is no ENDSEC: its ENDSEC was lost before
    // a record of another section, or the reading is out of step.
    [[gnu::cold, gnu::noinline]] int record_in_header() {
        std::string_view to = section_of(g.text);
        if (to == "OBJECTS") return not_a_name();
        accept();
        list(g.pos, "the HEADER section has no ENDSEC: ended at " + at(g.pos) + ", read on as the " + std::string(to) +
                        " section");
        tap.commit();
        tap.add(0, "ENDSEC");
        close_section();
        open_found(to);
        return retry(in_section());
    }

    // A code 0 whose value is not a name: the record under way was read
    // out of step.
    [[gnu::cold, gnu::noinline]] int not_a_name() {
        if (!faulted) {
            faulted = true;
            first_fault = make_fault(FaultKind::record_outside, g.pos, 0, g.text);
        }
        tap.drop_last();
        std::string what = kAscii ? "line " + std::to_string(g.pos + 1) + " is not a record name"
                                  : "byte " + std::to_string(g.pos) + " is not a group";
        return drop_and_search(what, kAscii ? g.pos + 1 : g.pos);
    }

    // A line that is not a group code in a section: the record under way
    // is dropped and the next one searched for, from the line after its
    // first (after the fault when none was under way).
    int drop_and_search(const std::string& what, long long fault_pos) {
        std::string bytes = kept_bytes();
        std::string_view head = bytes;
        long long from;
        bool had = rec_open;
        if (had) {
            if constexpr (kAscii) {
                from = rec_pos + 1;  // the kept bytes start at the record's second line
            } else {
                // After the record's code 0 group, whose name holds no
                // record: in a form that writes each code behind the 255
                // escape, its own zero bytes would be found again.
                std::size_t n = name_at(head);
                std::size_t z = head.find('\0', n < head.size() ? n : head.size());
                n = z == std::string_view::npos ? head.size() : z + 1;
                head.remove_prefix(n);
                from = r.kept_off + static_cast<long long>(n);
            }
        } else if constexpr (kAscii) {
            head = {};
            from = r.line + 1;
        } else {
            from = fault_pos + 1;
            long long skip = from - r.kept_off;
            head.remove_prefix(skip > 0 && static_cast<std::size_t>(skip) <= head.size() ? static_cast<std::size_t>(skip) : head.size());
            if (skip <= 0 || static_cast<std::size_t>(skip) > bytes.size()) from = r.in.offset(r.in.cur);
        }
        // Sections whose records have names of no list: the search takes
        // any name there. A section of no standard name is damage, read
        // as one of listed names.
        bool listed = !is_name(name, "OBJECTS") && !is_name(name, "ACDSDATA") && !is_name(name, "THUMBNAILIMAGE");
        std::string dropped_record = had ? the_record() : std::string();
        Found found = kAscii ? search_ascii(r, head, from, in_header, listed) : search_binary(r, head, from, in_header, listed);
        long long first = had ? rec_pos : fault_pos;
        std::string tail = span(first, found.last) + " skipped";
        if (had && !dropped) {
            list(fault_pos, what + ": " + dropped_record + " dropped, " + tail);
            r.policy->dropped();
        } else {
            list(fault_pos, what + ": " + tail);
        }
        let_go(had);
        r.kept.clear();
        r.kept_off = found.pos;
        if (found.ended) return retry(end_of_input());
        // A record of another section, which cannot stand in this one,
        // ends it: its ENDSEC was lost.
        bool record = !found.variable && !is_name(found.name, "SECTION") && !is_name(found.name, "ENDSEC") &&
                      !is_name(found.name, "EOF");
        if (record && !stands_in(found.name, name)) {
            std::string_view to = section_of(found.name);
            list(found.pos, "the " + shown(name) + " section has no ENDSEC: ended at " + at(found.pos) +
                                ", read on as the " + std::string(to) + " section");
            tap.add(0, "ENDSEC");
            close_section();
            open_found(to);
        }
        return kGoOn;
    }

    // Where a mend ends the reading of what is held: the groups and the
    // comments of the record under way are let go with it, else what is
    // held is written and shown; no record is under way then.
    void let_go(bool record_under_way) {
        if (record_under_way) {
            tap.discard();
            comments.clear();
        } else {
            tap.flush();
            show_comments();
        }
        c.open = false;
        rec_open = dropped = false;
    }

    // The input ends in a section or a group: the drawing ends there, and
    // a record that the end cut short is dropped.
    [[gnu::cold, gnu::noinline]] int mend_end() {
        long long pos = end_pos(r);
        if (place == Place::outside) {
            if (!any_section || !opened) return end_fail();
            tap.drop_last();
            tap.finish(false);
            return kRead;
        }
        if (place == Place::after_section) {
            if (!opened) return end_fail();
            list(pos, "the file ends after SECTION, before the section name: SECTION dropped");
            tap.discard();
            tap.finish(false);
            place = Place::outside;
            return kRead;
        }
        std::string s = "the file ends inside the " + shown(name) + " section: ";
        // A code 0 cut short starts a record: the one before it is whole.
        bool next_record = cut_fault(r.fault.kind) && r.fault.kind != FaultKind::cut_code &&
                           (r.fault.code == 0 || (in_header && r.fault.code == 9));
        if (next_record && rec_open && !dropped && place == Place::section) {
            if (collect && c.open) {
                if (finish(c, r.fault) || r.fault.kind == FaultKind::vertex_count) {
                    if (r.fault.kind == FaultKind::vertex_count) mend_count();
                    show_comments();
                    out.entity(kind, c.rec);
                }
            }
            tap.flush();
            rec_open = false;
        }
        if (rec_open && !dropped) {
            list(pos, s + the_record() + " dropped");
            r.policy->dropped();
        } else {
            list(pos, s + "ended there");
        }
        let_go(rec_open);
        tap.add(0, "ENDSEC");
        close_section();
        tap.finish(false);
        return kRead;
    }

    // No section could be opened: the drawing's first fault is its error,
    // as without mends.
    int end_fail() {
        given_up = true;
        if (faulted) {
            r.fault = first_fault;
        } else {
            r.fault = make_fault(FaultKind::no_section, end_pos(r));
        }
        return kStopped;
    }

    // The group just read names a standard section by its value.
    std::string_view value_names_section() const {
        if (g.cls != ValueClass::string) return {};
        return standard_section(g.text);
    }

    // A section name outside a section, at pos: its SECTION was lost.
    int name_without_section(long long pos, std::string_view standard, bool group) {
        list(pos, "section name at " + at(pos) + " without its SECTION: read as the " + std::string(standard) +
                      " section");
        if (group) {
            tap.commit();
            tap.add(0, "SECTION");
            if (g.code != 2 || g.text != standard) {
                tap.replace_last(Group{2, ValueClass::string, standard}, standard);
            }
        } else {
            tap.flush();
            tap.add(0, "SECTION");
            tap.add(2, standard);
        }
        open_section(standard);
        return kGoOn;
    }

    // A record outside a section whose name belongs to one: that section
    // is opened there.
    int records_outside() {
        std::string_view to = section_of(g.text);
        list(g.pos, "records outside a section at " + at(g.pos) + ": read as the " + std::string(to) + " section");
        tap.commit();
        open_found(to);
        return retry(in_section());
    }

    // After an ENDSEC, the group just read tells whether it was early:
    // kGoOn + 2 when the reading goes on outside as usual.
    [[gnu::cold, gnu::noinline]] int after_endsec() {
        held_endsec = false;
        bool early;
        if (g.code == 0 && (is_name(g.text, "SECTION") || is_name(g.text, "EOF") || is_name(g.text, "ENDSEC"))) {
            early = false;
        } else if (is_name(name, "BLOCKS") && block_open) {
            early = true;
        } else if (g.code == 0 && is_record_name_of(g)) {
            std::string_view home = section_of(g.text);
            early = home == name || (home == "ENTITIES" && is_name(name, "BLOCKS"));
        } else {
            early = value_names_section().empty();
        }
        if (!early) {
            close_section();
            return kGoOn + 2;
        }
        list(endsec_pos, "ENDSEC at " + at(endsec_pos) + " is followed by groups of its section: read on as the " +
                             shown(name) + " section");
        tap.drop_held();
        place = Place::section;
        // Groups before a record would join the record before the ENDSEC:
        // skipped, as at the head of a section.
        if (g.code != 0 && !(in_header && g.code == 9)) return skip_head(g.pos, true);
        return retry(in_section());
    }

    // Groups outside a section, from the one at pos: skipped up to the
    // next SECTION, EOF, record of a section, or section name.
    int skip_outside(long long pos, bool current) {
        if (current)
            tap.commit();
        else
            tap.flush();
        return skip(pos, [this] {
            return (g.code == 0 && (is_name(g.text, "SECTION") || is_name(g.text, "EOF") || is_record_name_of(g))) ||
                   !value_names_section().empty();
        }, " outside a section: skipped", true);
    }

    // After a SECTION without a name: skipped up to the next SECTION or EOF.
    int section_without_name() {
        tap.discard();
        long long from = section_pos;
        return skip(from, [this] { return g.code == 0 && (is_name(g.text, "SECTION") || is_name(g.text, "EOF")); },
                    "", false);
    }

    // Groups before the first record of an ENTITIES section: skipped up to
    // the next code 0.
    int skip_head(long long pos, bool current) {
        if (current)
            tap.commit();
        else
            tap.flush();
        return skip(pos, [this] { return g.code == 0 || (in_header && g.code == 9); }, "", false, true);
    }

    // Skips groups from the line or byte `from` until stop() holds for the
    // group just read, which is then read as usual; lists the span.
    template <typename Stop>
    int skip(long long from, Stop stop, const char* words, bool outside_words, bool head = false) {
        r.policy->hush(true);
        long long last;
        bool ended = false;
        bool named = false;
        std::string_view standard;
        for (;;) {
            int got = next_tapped<next>(r, tap);
            if (r.in.failed()) {
                r.policy->hush(false);
                return kStopped;
            }
            if (got == 0) {
                ended = true;
                last = end_pos(r);
                break;
            }
            if (got < 0) {
                const Fault& f = r.fault;
                if (cut_fault(f.kind)) {
                    ended = true;
                    last = end_pos(r);
                    break;
                }
                if (kAscii && outside_words && line_fault(f.kind) && !(standard = standard_section(f.text)).empty()) {
                    named = true;
                    last = f.pos - 1;
                    break;
                }
                // A line out of step: the next record is searched for.
                if (line_fault(f.kind)) {
                    // Outside a section only a record of a listed name
                    // may open one: after zero bytes any string would do.
                    Found found = kAscii ? search_ascii(r, {}, r.line + 1, false, true)
                                         : search_binary(r, {}, r.in.offset(r.in.cur), false, true);
                    if (found.ended) {
                        ended = true;
                        last = found.last;
                        break;
                    }
                }
                continue;
            }
            keep_from_group();
            if (stop()) {
                last = g.pos - 1;
                break;
            }
        }
        r.policy->hush(false);
        if (head) {
            list(from, "groups before the first record of the " + shown(name) + " section: " + span(from, last) + " skipped");
        } else if (outside_words) {
            bool one = last <= from;
            list(from, span(from, last) + (one ? " is" : " are") + words);
        } else {
            list(section_pos, "SECTION without a name: skipped up to " + at(ended ? last : last + 1));
            place = Place::outside;
        }
        if (named) {
            tap.discard();  // what was skipped
            return name_without_section(last + 1, standard, false);
        }
        if (ended) {
            tap.discard();
            return retry(end_of_input());
        }
        tap.drop_held();
        if (head) {
            place = Place::section;
            return retry(in_section());
        }
        place = Place::outside;
        return retry(outside());
    }
};

template <NextFn next, typename Tap, bool kRecover>
int read_groups(Reader& r, Collector& c, Renderer& out, DxfWriter* dxf) {
    return Sections<next, Tap, kRecover>(r, c, out, dxf).read();
}

using ReadFn = int (*)(Reader&, Collector&, Renderer&, DxfWriter*);

// The reading of a form, with the tap of the run's output and its policy.
template <NextFn next>
ReadFn reading(const DxfWriter* dxf, bool recover) {
    if (recover) return dxf ? read_groups<next, DxfTap<next>, true> : read_groups<next, NoTap, true>;
    return dxf ? read_groups<next, DxfTap<next>, false> : read_groups<next, NoTap, false>;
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
    // A recovering reading of an ASCII file looks at its first 64 KiB: with
    // no line feed there and a CR, its lines end in CR (an old Mac's), and
    // from there on CR LF, CR and LF each end one line.
    ReplaySource ahead;
    LineEndSource line_ends(&src);
    Source* from = &src;
    bool cr_lines = false;
    if (form == Form::ascii && w.policy->mends()) {
        std::string head(rest);
        constexpr std::size_t kLook = 64 * 1024;
        while (head.size() < kLook && !failed) {
            std::size_t had = head.size();
            head.resize(kLook);
            long long n = src.read(head.data() + had, kLook - had);
            head.resize(had + (n > 0 ? static_cast<std::size_t>(n) : 0));
            if (n < 0) failed = true;
            if (n <= 0) break;
        }
        cr_lines = head.find('\n') == std::string::npos && head.find('\r') != std::string::npos;
        if (cr_lines) head.resize(line_ends.translate(head.data(), head.size()));
        ahead.reset(cr_lines ? static_cast<Source*>(&line_ends) : &src);
        ahead.push_front(head);
        from = &ahead;
        rest = {};
    }
    start(r, form, from, rest, offset, *w.policy);
    w.policy->begin(file, form != Form::ascii);
    if (cr_lines) w.policy->list(1, "lines end in CR: read so");
    r.in.keep.to = w.dxf && form == Form::ascii ? &w.dxf->pending() : nullptr;
    start_drawing(w.collector);
    out.begin_drawing(DrawingInfo{file, form, several, &w.collector.decoder});
    if (w.dxf) w.dxf->begin_drawing(form, offset == 3 && form == Form::ascii);
    bool recover = w.policy->mends();
    // A recovering reading keeps the bytes of the record under way, for
    // the search after a line that is not a group code.
    r.in.keep_record.to = recover ? &r.kept : nullptr;
    ReadFn read = form == Form::ascii        ? reading<next_ascii>(w.dxf, recover)
                  : form == Form::binary_r12 ? reading<next_binary<1>>(w.dxf, recover)
                                             : reading<next_binary<2>>(w.dxf, recover);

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
        out.fault(r.fault.pos, message(r.fault));
    }
    // A drawing read with mends is read to its end, for the renderers too.
    out.end_drawing(status);
    end_drawing(w.collector);
    return w.policy->end(status);
}

}  // namespace dxf::modern
