// The collector of the modern reading. Every entity starts from DXF's
// defaults and those of its kind; a code that repeats keeps its last
// value. A kind that collects differently has a rule of its own: the
// LWPOLYLINE, whose 10 opens a vertex that the 20, 40, 41, 42 and 91 after
// it belong to, and whose vertex count (90) must match.
#include "entities/record.h"

namespace dxf::modern {

namespace {

bool add_lwpolyline(Collector& c, const Group& g, Fault& f);
bool finish_lwpolyline(Collector& c, Fault& f);
bool add_spline(Collector& c, const Group& g, Fault& f);
bool add_mtext(Collector& c, const Group& g, Fault& f);
bool no_check(Collector&, Fault&) { return true; }

}  // namespace

struct Collector::Rule {
    std::string_view kind;
    bool (*add)(Collector&, const Group&, Fault&);
    bool (*finish)(Collector&, Fault&);
    std::uint64_t key = kind_key(kind);
};

namespace {

// Kinds without a row collect every group alike and need no check at the
// end. A run can leave one row out: a SPLINE without its rule keeps its
// last point as any kind does.
constexpr Collector::Rule kRules[] = {
    {"LWPOLYLINE", add_lwpolyline, finish_lwpolyline},
    {"SPLINE", add_spline, no_check},
    {"MTEXT", add_mtext, no_check},
};
constexpr std::size_t kSplineRule = 1;
static_assert(kRules[kSplineRule].kind == "SPLINE");

constexpr std::uint64_t kText = kind_key("TEXT"), kShape = kind_key("SHAPE"), kInsert = kind_key("INSERT"),
                        kAttdef = kind_key("ATTDEF"), kAttrib = kind_key("ATTRIB"), kVertex = kind_key("VERTEX"),
                        kPolyline = kind_key("POLYLINE");

void set_real(Record& e, int code, double v) {
    e.real[code] = v;
    e.mark_default(code);
}

// The defaults of the kinds that have them, as DXF gives them. Every name
// of these fits its key whole, so the key alone decides.
void set_defaults(Collector& c) {
    Record& e = c.rec;
    std::uint64_t k = e.key;
    if (k == kText || k == kAttdef || k == kAttrib) {
        set_real(e, 41, 1.0);
    } else if (k == kShape) {
        set_real(e, 40, 1.0);
    } else if (k == kInsert) {
        set_real(e, 41, 1.0);
        set_real(e, 42, 1.0);
        set_real(e, 43, 1.0);
        e.integer[70] = e.integer[71] = 1;
        e.mark_default(70);
        e.mark_default(71);
    } else if (k == kVertex) {
        set_real(e, 40, c.plsw);
        set_real(e, 41, c.plew);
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

bool add_lwpolyline(Collector& c, const Group& g, Fault& f) {
    Record& e = c.rec;
    switch (g.code) {
    case 10:
        e.vertices.push_back(Vertex{g.real});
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

}  // namespace

void begin(Collector& c, const Group& g) {
    Record& e = c.rec;
    e.kind.assign_group(g.text);
    e.key = kind_key(e.kind);
    e.pos = g.pos;
    reset(e);
    e.vertices.clear();  // keep their storage for the next one
    e.control_points.clear();
    e.fit_points.clear();
    c.has_count = false;
    c.rule = nullptr;
    for (const Collector::Rule& r : kRules)
        if (same_kind(e.key, e.kind.view(), r.key, r.kind)) c.rule = &r;
    if (c.rule == c.left_out) c.rule = nullptr;
    set_defaults(c);
    c.open = true;
}

void hold(Collector& c, Held held) { c.left_out = held.spline_points ? nullptr : &kRules[kSplineRule]; }

bool add_by_rule(Collector& c, const Group& g, Fault& f) { return c.rule->add(c, g, f); }

bool finish(Collector& c, Fault& f) {
    c.open = false;
    if (c.rec.key == kPolyline) {
        c.plsw = c.rec.real[40];
        c.plew = c.rec.real[41];
    }
    return !c.rule || c.rule->finish(c, f);
}

}  // namespace dxf::modern
