// POLYLINE, VERTEX and SEQEND reports. Between a POLYLINE and its SEQEND the
// mesh state numbers the vertices of a 3D polygon mesh, N index first.
// Counts, ranges and order are not checked: a vertex out of place is printed
// as the state says, and a mesh with more vertices than its counts goes on
// numbering.
#include "reports/reports.h"

namespace dxf {

void pline(const Entity& e, Reports& r) {
    Mesh& m = r.mesh;
    int flags = e.igroup[70];
    char* p = r.out.begin();
    if (flags & 16) {
        *p++ = '\n';
        p = mesh_head(p, m, e.igroup[70], e.igroup[71], e.igroup[72], e.igroup[75]);
    } else {
        *p++ = '\n';
        p = polyline_text(p, flags, e.normal, e.rgroup[39]);
    }
    r.out.end(p);
    m.inpoly = 1;
    m.mcount = 0;
    m.ncount = -1;
}

void vert(const Entity& e, Reports& r) {
    Mesh& m = r.mesh;
    const double* g = e.rgroup;
    char* p = r.out.begin();
    *p++ = '\n';
    p = vertex_point(p, m, g[10], g[20], g[30]);
    if (g[42] > 0) {
        p = put(p, "        arc, bulge = ");
        p = format_g(p, g[42]);
    }
    r.out.end(p);
}

void seqend(const Entity&, Reports& r) {
    Mesh& m = r.mesh;
    if (m.inpoly) {
        m.inpoly = 0;
        m.inmesh = 0;
        r.out.write("\nEnd of Polyline.\n");
    } else {
        r.out.write("\nEnd of Attribute.\n");
    }
}

}  // namespace dxf
