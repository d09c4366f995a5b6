// POINT, ARC and TEXT reports, and the report of every kind without one:
// ARC and TEXT are named, not described.
#include "reports/reports.h"

namespace dxf {

void point(const Entity& e, Reports& r) { r.out.end(point_text(r.out.begin(), e.rgroup)); }

void arc(const Entity&, Reports& r) { r.out.write("Arc\n"); }

void text(const Entity&, Reports& r) { r.out.write("Text\n"); }

void ignored(const Entity& e, Reports& r) {
    char* p = r.out.begin();
    p = put(p, "Ignored ");
    p = put(p, std::string_view(e.ename, e.ename_len));
    p = put(p, " entity.\n");
    r.out.end(p);
}

}  // namespace dxf
