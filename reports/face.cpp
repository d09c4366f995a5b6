// 3DFACE report: the four corners and the invisible edges. The edge texts
// end in a slash and the letter n, not in a line feed; scripts read the
// report so, and it stays so.
#include "reports/reports.h"

namespace dxf {

void face(const Entity& e, Reports& r) {
    char* p = r.out.begin();
    *p++ = '\n';
    r.out.end(face_text(p, e.rgroup, e.igroup[70], "/n"));
}

}  // namespace dxf
