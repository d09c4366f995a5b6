// The collector of the modern reading. Every entity starts from DXF's
// defaults and those of its kind; a code that repeats keeps its last
// value. A kind that collects differently has a rule of its own: the
// LWPOLYLINE, whose 10 opens a vertex that the 20, 40, 41, 42 and 91 after
// it belong to, and whose vertex count (90) must match.
#include <cstring>

#include "entities/record.h"

namespace dxf::modern {

namespace {

void set_defaults(Collector& c);
bool add_lwpolyline(Collector& c, const Group& g, Fault& f);
bool finish_lwpolyline(Collector& c, Fault& f);

constexpr std::uint64_t kPolyline = kind_key("POLYLINE");

}  // namespace

struct Collector::Rule {
    std::string_view kind;
    bool (*add)(Collector&, const Group&, Fault&);
    bool (*finish)(Collector&, Fault&);
};

namespace {

// Kinds without a row collect every group alike and need no check at the
// end.
constexpr Collector::Rule kRules[] = {
    {"LWPOLYLINE", add_lwpolyline, finish_lwpolyline},
};

// The defaults of the kinds that have them, as DXF gives them.
void set_defaults(Collector& c) {
    Record& e = c.rec;
    double* rg = e.real;
    std::int16_t* ig = e.integer;
    std::string_view k = e.kind;
    if (k == "TEXT") {
        rg[41] = 1.0;
    } else if (k == "SHAPE") {
        rg[40] = 1.0;
    } else if (k == "INSERT") {
        rg[41] = rg[42] = rg[43] = 1.0;
        ig[70] = ig[71] = 1;
    } else if (k == "ATTDEF" || k == "ATTRIB") {
        rg[41] = 1.0;
    } else if (k == "VERTEX") {
        rg[40] = c.plsw;
        rg[41] = c.plew;
    }
}

// The groups every kind keeps: codes 1-79 and the extrusion direction.
[[gnu::always_inline]] inline void keep(Record& e, const Group& g) {
    int code = g.code;
    if (code < 80) {
        if (code >= 60)
            e.integer[code] = static_cast<std::int16_t>(g.integer);
        else if (code >= 10)
            e.real[code] = g.real;
        else if (code >= 1)
            e.text[code].assign(g.text);
        else
            return;
        e.mark(code);
    } else if (code == 210 || code == 220 || code == 230) {
        e.extrusion[code / 10 - 21] = g.real;
        e.mark(80);
    }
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
        f.pos = g.pos;
        f.message = "group " + std::to_string(g.code) + " before the first vertex of the LWPOLYLINE";
        return false;
    }
    Vertex& v = e.vertices.back();
    switch (g.code) {
    case 20: v.y = g.real; break;
    case 40: v.start_width = g.real; break;
    case 41: v.end_width = g.real; break;
    case 42: v.bulge = g.real; break;
    default: v.id = g.integer; break;
    }
    return true;
}

bool finish_lwpolyline(Collector& c, Fault& f) {
    long long n = static_cast<long long>(c.rec.vertices.size());
    if (!c.has_count || c.count == n) return true;
    f.pos = c.count_pos;
    f.message = "the LWPOLYLINE has " + std::to_string(n) + " vertices, but its group 90 says " +
                std::to_string(c.count);
    return false;
}

}  // namespace

void begin(Collector& c, const Group& g) {
    Record& e = c.rec;
    e.kind.assign(g.text);
    e.key = kind_key(e.kind);
    e.pos = g.pos;
    for (int i = 1; i < 10; ++i) e.text[i].clear();
    std::memset(e.real, 0, sizeof e.real);
    std::memset(e.integer, 0, sizeof e.integer);
    e.extrusion[0] = e.extrusion[1] = 0.0;
    e.extrusion[2] = 1.0;
    e.present[0] = e.present[1] = 0;
    e.vertices.clear();  // keeps its storage for the next one
    c.has_count = false;
    c.rule = nullptr;
    for (const Collector::Rule& r : kRules)
        if (kind_key(r.kind) == e.key && r.kind == e.kind) c.rule = &r;
    set_defaults(c);
    c.open = true;
}

bool add(Collector& c, const Group& g, Fault& f) {
    if (c.rule) return c.rule->add(c, g, f);
    keep(c.rec, g);
    return true;
}

bool finish(Collector& c, Fault& f) {
    c.open = false;
    if (c.rec.key == kPolyline) {
        c.plsw = c.rec.real[40];
        c.plew = c.rec.real[41];
    }
    return !c.rule || c.rule->finish(c, f);
}

}  // namespace dxf::modern
