// LINE and CIRCLE reports; a circle is reported as a cylinder, with its
// thickness as the height.
#include "reports/reports.h"

namespace dxf {

void line(const Entity& e, Reports& r) {
    const double* g = e.rgroup;
    char* p = r.out.begin();
    p = put(p, "\nLINE: x1=");
    p = put3(p, g[10], " y1=", g[20], " z1=", g[30]);
    p = put(p, "\n      x2=");
    p = put3(p, g[11], " y2=", g[21], " z2=", g[31]);
    *p++ = '\n';
    r.out.end(p);
}

void circ(const Entity& e, Reports& r) {
    const double* g = e.rgroup;
    char* p = r.out.begin();
    p = put(p, "\nCircle (cylinder): center at x = ");
    p = put3(p, g[10], " y = ", g[20], " z = ", g[30]);
    p = put(p, " radius = ");
    p = format_g(p, g[40]);
    p = put(p, "\n                   normal dir = ");
    p = put3(p, e.normal[0], " ", e.normal[1], " ", e.normal[2]);
    p = put(p, "\n                   height = ");
    p = format_g(p, g[39]);
    r.out.end(p);
}

}  // namespace dxf
