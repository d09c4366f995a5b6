// LINE and CIRCLE reports; a circle is reported as a cylinder, with its
// thickness as the height.
#include "reports/reports.h"

namespace dxf {

void line(const Entity& e, Reports& r) {
    char* p = r.out.begin();
    *p++ = '\n';
    r.out.end(line_text(p, e.rgroup));
}

void circ(const Entity& e, Reports& r) {
    char* p = r.out.begin();
    *p++ = '\n';
    r.out.end(circle_text(p, e.rgroup, e.normal));
}

}  // namespace dxf
