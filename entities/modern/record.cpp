// The collector of the modern reading. Every entity starts from DXF's
// defaults and those of its kind; a code that repeats keeps its last
// value. A kind that collects differently has a rule of its own: the
// LWPOLYLINE, whose 10 opens a vertex that the 20, 40, 41, 42 and 91 after
// it belong to, and whose vertex count (90) must match; the lists of a
// SPLINE and a LEADER; the chunks of an MTEXT; the parts of a HATCH, whose
// codes mean other things in each. A whole record is given its place in
// the drawing's sequences.
#include "entities/modern/record.h"

namespace dxf::modern {

namespace {

template <bool kWidths>
bool add_lwpolyline(Collector& c, const Group& g, Fault& f);
bool finish_lwpolyline(Collector& c, Fault& f);
bool add_spline(Collector& c, const Group& g, Fault& f);
bool add_mtext(Collector& c, const Group& g, Fault& f);
bool add_leader(Collector& c, const Group& g, Fault& f);
bool add_hatch(Collector& c, const Group& g, Fault& f);
bool no_check(Collector&, Fault&) { return true; }

}  // namespace

struct Collector::Rule {
    bool (*add)(Collector&, const Group&, Fault&);
    bool (*finish)(Collector&, Fault&);
};

namespace {

// The rules of the kind table's Rule, in its order. A run can leave one
// out: a SPLINE without its rule keeps its last point as any kind does.
constexpr Collector::Rule kRules[] = {
    {nullptr, nullptr},                        // none: every group alike, no check at the end
    {add_lwpolyline<false>, finish_lwpolyline},  // lwpolyline
    {add_spline, no_check},                    // spline
    {add_mtext, no_check},                     // mtext
    {add_leader, no_check},                    // leader
    {add_hatch, no_check},                     // hatch
};
static_assert(std::size(kRules) == static_cast<std::size_t>(CollectorRule::hatch) + 1);
constexpr Collector::Rule kLwpolylineWidths = {add_lwpolyline<true>, finish_lwpolyline};
static_assert(std::size(kRules) <= sizeof(Collector::rules) / sizeof(Collector::rules[0]));

void set_real(Record& e, int code, double v) {
    e.real[code] = v;
    e.mark_default(code);
}

// The defaults of the kinds that have them, as DXF gives them.
void set_defaults(Collector& c, Defaults d) {
    Record& e = c.rec;
    switch (d) {
    case Defaults::none: break;
    case Defaults::text: set_real(e, 41, 1.0); break;
    case Defaults::shape: set_real(e, 40, 1.0); break;
    case Defaults::insert:
        set_real(e, 41, 1.0);
        set_real(e, 42, 1.0);
        set_real(e, 43, 1.0);
        e.integer[70] = e.integer[71] = 1;
        e.mark_default(70);
        e.mark_default(71);
        break;
    case Defaults::vertex:
        set_real(e, 40, c.plsw);
        set_real(e, 41, c.plew);
        break;
    }
}

// Back to the state every entity starts from: only the slots the last
// entity wrote are touched, range by range of its bits.
void reset(Record& e) {
    constexpr std::uint64_t kTexts = 0x3FEULL;                   // codes 1-9
    constexpr std::uint64_t kReals = ((1ULL << 50) - 1) << 10;   // codes 10-59
    std::uint64_t w0 = e.present[0] | e.defaulted[0], w1 = e.present[1] | e.defaulted[1];
    for (std::uint64_t b = w0 & kTexts; b; b &= b - 1) e.text[__builtin_ctzll(b)].clear();
    for (std::uint64_t b = w0 & kReals; b; b &= b - 1) e.real[__builtin_ctzll(b)] = 0.0;
    for (std::uint64_t b = w0 >> 60; b; b &= b - 1) e.integer[60 + __builtin_ctzll(b)] = 0;
    for (std::uint64_t b = w1 & 0xFFFF; b; b &= b - 1) e.integer[64 + __builtin_ctzll(b)] = 0;
    if (w1 >> 16 & 1) {
        e.extrusion[0] = e.extrusion[1] = 0.0;
        e.extrusion[2] = 1.0;
    }
    e.present[0] = e.present[1] = e.defaulted[0] = e.defaulted[1] = 0;
}

// With kWidths, each vertex's widths too.
template <bool kWidths>
bool add_lwpolyline(Collector& c, const Group& g, Fault& f) {
    Record& e = c.rec;
    switch (g.code) {
    case 10:
        e.vertices.push_back(Vertex{g.real});
        if constexpr (kWidths) e.widths.push_back(Widths{});
        return true;
    case 20:
    case 40:
    case 41:
    case 42:
    case 91:
        break;
    case 90:
        c.has_count = true;
        c.count = g.integer;
        c.count_pos = g.pos;
        return true;
    default:
        keep(e, g);
        return true;
    }
    if (e.vertices.empty()) {
        if (c.lenient) return true;
        f = make_fault(FaultKind::vertex_before_first, g.pos, g.code);
        return false;
    }
    if (g.code == 20)
        e.vertices.back().y = g.real;
    else if (g.code == 42)
        e.vertices.back().bulge = g.real;
    else if constexpr (kWidths) {
        if (g.code == 40) e.widths.back().start = g.real;
        else if (g.code == 41) e.widths.back().end = g.real;
    }
    return true;
}

bool finish_lwpolyline(Collector& c, Fault& f) {
    long long n = static_cast<long long>(c.rec.vertices.size());
    if (!c.has_count || c.count == n || c.lenient) return true;
    f = make_fault(FaultKind::vertex_count, c.count_pos);
    f.count = n;
    f.stated = c.count;
    return false;
}

// A point list whose X opens a point that the Y and Z after it belong to;
// a Y or Z before any X is dropped.
void point_list(List<Point>& list, int axis, double v) {
    if (axis == 0) {
        list.push_back(Point{v});
    } else if (!list.empty()) {
        (axis == 1 ? list.back().y : list.back().z) = v;
    }
}

bool add_spline(Collector& c, const Group& g, Fault&) {
    switch (g.code) {
    case 10: case 20: case 30: point_list(c.rec.control_points, g.code / 10 - 1, g.real); return true;
    case 11: case 21: case 31: point_list(c.rec.fit_points, g.code / 10 - 1, g.real); return true;
    case 40: c.rec.knots.push_back(g.real); return true;
    case 41: c.rec.weights.push_back(g.real); return true;
    default: keep(c.rec, g); return true;
    }
}

bool add_leader(Collector& c, const Group& g, Fault&) {
    switch (g.code) {
    case 10: case 20: case 30: point_list(c.rec.leader_vertices, g.code / 10 - 1, g.real); return true;
    default: keep(c.rec, g); return true;
    }
}

bool add_mtext(Collector& c, const Group& g, Fault&) {
    if (g.code != 3) {
        keep(c.rec, g);
        return true;
    }
    c.rec.text[3].append(g.text);
    c.rec.mark(3);
    return true;
}

// The groups of a HATCH's boundary paths: any other code ends them.
bool path_code(int code) {
    switch (code) {
    case 10: case 20: case 11: case 21: case 12: case 22: case 13: case 23:
    case 40: case 42: case 50: case 51: case 72: case 73: case 74:
    case 92: case 93: case 94: case 95: case 96: case 97: case 330:
        return true;
    default: return false;
    }
}

std::uint32_t size32(std::size_t n) { return static_cast<std::uint32_t>(n); }

// A group of a path, its 92 or what follows it. The counts (91, 93, 95,
// 96, 97) are not needed to find what a group belongs to, and a count
// that does not match takes nothing away.
void add_path_group(Hatch& h, const Group& g) {
    if (g.code == 92) {
        bool polyline = g.integer & 2;
        h.paths.push_back(HatchPath{static_cast<std::int32_t>(g.integer), false,
                                    size32(polyline ? h.vertices.size() : h.edges.size()), 0});
        return;
    }
    if (h.paths.empty()) return;
    HatchPath& path = h.paths.back();
    if (path.flags & 2) {
        switch (g.code) {
        case 10: h.vertices.push_back(Vertex{g.real}); ++path.count; return;
        case 20: if (path.count) h.vertices.back().y = g.real; return;
        case 42: if (path.count) h.vertices.back().bulge = g.real; return;
        case 73: path.closed = g.integer != 0; return;
        default: return;  // 72 (whether it has bulges), 93 (its count), its source objects (97, 330)
        }
    }
    if (g.code == 72) {
        HatchEdge edge;
        edge.type = static_cast<std::int32_t>(g.integer);
        edge.knot0 = size32(h.knots.size());
        edge.point0 = size32(h.control_points.size());
        edge.weight0 = size32(h.weights.size());
        edge.fit0 = size32(h.fit_points.size());
        h.edges.push_back(edge);
        ++path.count;
        return;
    }
    if (!path.count) return;  // an edge's group before its 72
    HatchEdge& e = h.edges.back();
    if (e.type == 4) {
        switch (g.code) {
        case 94: e.degree = static_cast<std::int32_t>(g.integer); return;
        case 73: e.rational = g.integer != 0; return;
        case 74: e.periodic = g.integer != 0; return;
        case 40: h.knots.push_back(g.real); ++e.knots; return;
        case 42: h.weights.push_back(g.real); ++e.weights; return;
        case 10: h.control_points.push_back(XY{g.real}); ++e.points; return;
        case 20: if (e.points) h.control_points.back().y = g.real; return;
        case 11: h.fit_points.push_back(XY{g.real}); ++e.fits; return;
        case 21: if (e.fits) h.fit_points.back().y = g.real; return;
        case 12: e.has_start_tangent = true; e.tangents[0] = g.real; return;
        case 22: e.tangents[1] = g.real; return;
        case 13: e.has_end_tangent = true; e.tangents[2] = g.real; return;
        case 23: e.tangents[3] = g.real; return;
        default: return;
        }
    }
    switch (g.code) {
    case 10: e.x0 = g.real; return;
    case 20: e.y0 = g.real; return;
    case 11: e.x1 = g.real; return;
    case 21: e.y1 = g.real; return;
    case 40: e.radius = g.real; return;
    case 50: e.start = g.real; return;
    case 51: e.end = g.real; return;
    case 73: e.ccw = g.integer != 0; return;
    default: return;
    }
}

// A HATCH: its paths from its 91 on, then its pattern lines from its 78,
// its seed points (10, 20) from its 98, its gradient from its 450 on;
// everything else lands in its slots as any kind's groups do.
bool add_hatch(Collector& c, const Group& g, Fault&) {
    Hatch& h = c.rec.hatch;
    using Part = Collector::HatchPart;
    switch (c.hatch_part) {
    case Part::head:
        if (g.code == 91) {
            c.hatch_part = Part::paths;
            return true;
        }
        break;
    case Part::paths:
        if (path_code(g.code)) {
            add_path_group(h, g);
            return true;
        }
        c.hatch_part = Part::tail;
        break;
    case Part::pattern:
        switch (g.code) {
        case 53: h.pattern.push_back(PatternLine{g.real, {}, {}, size32(h.dashes.size()), 0}); return true;
        case 43: case 44: case 45: case 46:
            if (!h.pattern.empty()) {
                PatternLine& l = h.pattern.back();
                (g.code < 45 ? l.base : l.offset)[(g.code - 43) & 1] = g.real;
            }
            return true;
        case 49:
            if (!h.pattern.empty()) {
                h.dashes.push_back(g.real);
                ++h.pattern.back().dashes;
            }
            return true;
        case 79: return true;
        default: c.hatch_part = Part::tail; break;
        }
        break;
    case Part::seeds:
        if (g.code == 10 || g.code == 20) return true;
        c.hatch_part = Part::tail;
        break;
    case Part::gradient:
        if (g.code == 63 && !h.has_gradient_aci) {
            h.has_gradient_aci = true;
            h.gradient_aci = static_cast<std::int16_t>(g.integer);
        } else if (g.code == 421 && !h.has_gradient_rgb) {
            h.has_gradient_rgb = true;
            h.gradient_rgb = static_cast<std::int32_t>(g.integer);
        }
        return true;
    case Part::tail: break;
    }
    switch (g.code) {
    case 78: c.hatch_part = Part::pattern; return true;
    case 98: c.hatch_part = Part::seeds; return true;
    case 450:
        c.hatch_part = Part::gradient;
        h.gradient = g.integer == 1;
        return true;
    default: keep(c.rec, g); return true;
    }
}

}  // namespace

void begin(Collector& c, const Group& g) {
    Record& e = c.rec;
    e.kind.assign_group(g.text);
    e.key = kind_key(e.kind);
    e.pos = g.pos;
    reset(e);
    e.has_true_color = e.has_lineweight = false;
    e.vertices.clear();  // keep their storage for the next one
    e.widths.clear();
    e.control_points.clear();
    e.fit_points.clear();
    e.knots.clear();
    e.leader_vertices.clear();
    e.weights.clear();
    c.has_count = false;
    e.type = kind_of(e.key, e.kind);
    if (e.type == Kind::hatch) {
        e.hatch.clear();
        c.hatch_part = Collector::HatchPart::head;
    }
    const KindRow& row = row_of(e.type);
    auto rule = static_cast<std::size_t>(row.rule);
    c.rule = c.rules[rule];
    set_defaults(c, row.defaults);
    c.open = true;
}

void hold(Collector& c, Held held) {
    c.rules_chosen = true;
    for (std::size_t i = 1; i < std::size(kRules); ++i) c.rules[i] = &kRules[i];
    auto at = [](CollectorRule r) { return static_cast<std::size_t>(r); };
    if (!held.spline_points) c.rules[at(CollectorRule::spline)] = nullptr;
    if (!held.leader_vertices) c.rules[at(CollectorRule::leader)] = nullptr;
    if (!held.hatch) c.rules[at(CollectorRule::hatch)] = nullptr;
    if (held.lwpolyline_widths) c.rules[at(CollectorRule::lwpolyline)] = &kLwpolylineWidths;
}

bool add_by_rule(Collector& c, const Group& g, Fault& f) { return c.rule->add(c, g, f); }

void start_drawing(Collector& c) {
    if (!c.rules_chosen) hold(c, Held{});
    c.decoder.reset();
    c.open = false;
    c.open_sequence = Role::alone;
    c.mesh = Mesh{};
    c.polyface = false;
}

void read_header(Collector& c, const Header& h) {
    c.decoder.reset(h.has_acadver ? std::string_view(h.acadver) : std::string_view(),
                    h.has_codepage ? std::string_view(h.codepage) : std::string_view());
}

void end_drawing(Collector& c) { c.decoder.reset(); }

void start_section(Collector& c, bool lenient) {
    c.open = false;
    c.lenient = lenient;
    c.open_sequence = Role::alone;
}

namespace {

// The record's place in the drawing's sequences.
void place(Collector& c) {
    Record& e = c.rec;
    Sequence& s = e.seq;
    s = Sequence{};
    Role role = row_of(e.type).role;
    Role open = c.open_sequence;
    bool belongs = (open == Role::polyline && (role == Role::vertex || role == Role::seqend)) ||
                   (open == Role::insert && (role == Role::attrib || role == Role::seqend));
    if (open != Role::alone && !belongs) {
        s.ends_open = true;
        c.open_sequence = Role::alone;
    }
    Mesh& m = c.mesh;
    int flags = e.integer[70];
    switch (role) {
    case Role::polyline:
        c.form = flags & 16   ? PolylineForm::mesh
                 : flags & 64 ? PolylineForm::polyface
                 : flags & 8  ? PolylineForm::space
                              : PolylineForm::plane;
        c.polyface = c.form == PolylineForm::polyface;
        if (c.form == PolylineForm::mesh) {
            m.nsize = e.integer[72];  // the length of a row, by which vertices are numbered
            m.inmesh = 1;
        }
        m.inpoly = 1;
        m.mcount = 0;
        m.ncount = -1;
        c.open_sequence = Role::polyline;
        s.step = Role::polyline;
        s.form = c.form;
        break;
    case Role::vertex:
        if (c.polyface) {
            s.vertex = (flags & 128) && !(flags & 64) ? VertexRole::face : VertexRole::polyface;
        } else if (m.inmesh) {
            next_vertex(m);
            s.vertex = VertexRole::mesh;
            s.m = m.mcount;
            s.n = m.ncount;
        }
        if (belongs) {
            s.step = Role::vertex;
            s.form = c.form;
        }
        break;
    case Role::seqend:
        s.in_polyline = m.inpoly;
        if (m.inpoly) {
            m.inpoly = 0;
            m.inmesh = 0;
            c.polyface = false;
        }
        if (belongs) {
            s.step = Role::seqend;
            c.open_sequence = Role::alone;
        }
        break;
    case Role::insert:
        if (e.integer[66] != 0) {
            s.step = Role::insert;
            c.open_sequence = Role::insert;
        }
        break;
    case Role::attrib:
        if (belongs) s.step = Role::attrib;
        break;
    case Role::alone: break;
    }
}

}  // namespace

bool finish(Collector& c, Fault& f) {
    c.open = false;
    if (c.rec.type == Kind::polyline) {
        c.plsw = c.rec.real[40];
        c.plew = c.rec.real[41];
    }
    if (c.rule && !c.rule->finish(c, f)) return false;
    place(c);
    return true;
}

void settle(Collector& c) { place(c); }

}  // namespace dxf::modern
