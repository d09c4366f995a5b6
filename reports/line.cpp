// LINE and CIRCLE reports; a circle is reported as a cylinder, with its
// thickness as the height.
#include "io/numbers.h"
#include "reports/reports.h"

namespace dxf {

void line(const Entity& e, Reports& r) {
    const double* g = e.rgroup;
    char* p = r.out.begin();
    p = put(p, "\nLINE: x1=");
    p = format_g(p, g[10]);
    p = put(p, " y1=");
    p = format_g(p, g[20]);
    p = put(p, " z1=");
    p = format_g(p, g[30]);
    p = put(p, "\n      x2=");
    p = format_g(p, g[11]);
    p = put(p, " y2=");
    p = format_g(p, g[21]);
    p = put(p, " z2=");
    p = format_g(p, g[31]);
    *p++ = '\n';
    r.out.end(p);
}

void circ(const Entity& e, Reports& r) {
    const double* g = e.rgroup;
    char* p = r.out.begin();
    p = put(p, "\nCircle (cylinder): center at x = ");
    p = format_g(p, g[10]);
    p = put(p, " y = ");
    p = format_g(p, g[20]);
    p = put(p, " z = ");
    p = format_g(p, g[30]);
    p = put(p, " radius = ");
    p = format_g(p, g[40]);
    p = put(p, "\n                   normal dir = ");
    p = format_g(p, e.normal[0]);
    *p++ = ' ';
    p = format_g(p, e.normal[1]);
    *p++ = ' ';
    p = format_g(p, e.normal[2]);
    p = put(p, "\n                   height = ");
    p = format_g(p, g[39]);
    r.out.end(p);
}

}  // namespace dxf
