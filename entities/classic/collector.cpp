// The entity collector. Only a few slots are reset between entities, on
// purpose: every other slot keeps the value of the last entity that wrote
// it, coordinates included, and the reports print it as it stands.
#include "entities/classic/collector.h"

#include <cstring>

#include "groups/classic/ascii.h"
#include "groups/classic/binary.h"

namespace dxf {

namespace {

constexpr std::uint64_t kText = name_key("TEXT"), kShape = name_key("SHAPE"),
                        kInsert = name_key("INSERT"), kAttdef = name_key("ATTDEF"),
                        kAttrib = name_key("ATTRIB"), kPolyline = name_key("POLYLINE"),
                        kVertex = name_key("VERTEX"), kEndsec = name_key("ENDSEC");

// The defaults of each kind that has them, in the order they are tried.
void set_defaults(Collector& c) {
    Entity& e = c.rec;
    double* rg = e.rgroup;
    std::int16_t* ig = e.igroup;
    if (e.key == kText) {
        rg[41] = 1.0, rg[50] = 0.0, rg[51] = 0.0;
        ig[71] = 0, ig[72] = 0;
    } else if (e.key == kShape) {
        rg[40] = 1.0, rg[50] = 0.0, rg[51] = 0.0;  // slot 40, the size: 41 gets no default
    } else if (e.key == kInsert) {
        rg[41] = 1.0, rg[42] = 1.0, rg[43] = 1.0, rg[44] = 0.0, rg[45] = 0.0, rg[50] = 0.0;
        ig[66] = 0, ig[70] = 1, ig[71] = 1;
    } else if (e.key == kAttdef || e.key == kAttrib) {
        rg[41] = 1.0, rg[50] = 0.0, rg[51] = 0.0;
        ig[71] = 0, ig[72] = 0, ig[73] = 0;
    } else if (e.key == kPolyline) {
        rg[40] = 0.0, rg[41] = 0.0;
        ig[70] = 0;
    } else if (e.key == kVertex) {
        rg[40] = c.plsw, rg[41] = c.plew, rg[42] = 0.0, rg[50] = 0.0;
        ig[70] = 0;
    }
}

// The collector over one form's group reader, inlined into its loop.
template <int (*next)(Reader&)>
int collect(Reader& r, Collector& c) {
    Group& g = r.g;
    Entity& e = c.rec;
    if (g.gcode != 0) {
        dxferr(r);
        return 0;
    }
    std::uint64_t key = name_key(g.gtext, g.gtext_len);
    if (key == kEndsec) return 0;

    // A longer type name is cut to 19 characters; it then matches no kind.
    e.ename_len = keep_text(e.ename, g.gtext, g.gtext_len);
    e.key = key;

    // The reset. The extrusion direction goes back to (0, 0, 0), not to the
    // (0, 0, 1) that DXF assumes: reports print it as reset.
    e.igroup[62] = 0;
    e.rgroup[38] = 0.0;
    e.rgroup[39] = 0.0;
    e.normal[0] = e.normal[1] = e.normal[2] = 0.0;
    for (auto& slot : e.tgroup) slot[0] = '\0';

    set_defaults(c);

    for (;;) {
        if (!next(r)) {
            dxferr(r);
            break;
        }
        int code = g.gcode;
        if (code == 0) break;
        switch (class_of(code)) {
        case ValueClass::string:
            keep_text(e.tgroup[code], g.gtext, g.gtext_len);
            break;
        case ValueClass::real:
            if (code < 60)
                e.rgroup[code] = g.greal;
            else
                e.normal[code / 10 - 21] = g.greal;
            break;
        case ValueClass::int16:
            e.igroup[code] = g.gint;
            break;
        default:
            break;
        }
    }

    if (e.key == kPolyline) {
        c.plsw = e.rgroup[40];
        c.plew = e.rgroup[41];
    }
    return 1;
}

}  // namespace

int (*collector_for(const Reader& r))(Reader&, Collector&) {
    return r.binary ? collect<ingroup_binary_inline> : collect<ingroup_ascii_inline>;
}

int inent(Reader& r, Collector& c) { return collector_for(r)(r, c); }

}  // namespace dxf
