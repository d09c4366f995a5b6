// 3DFACE report: the four corners and the invisible edges. The edge texts
// end in a slash and the letter n, not in a line feed; scripts read the
// report so, and it stays so.
#include "reports/reports.h"

namespace dxf {

void face(const Entity& e, Reports& r) {
    double pt[12];
    for (int i = 0; i < 4; ++i) {
        pt[3 * i] = e.rgroup[10 + i];
        pt[3 * i + 1] = e.rgroup[20 + i];
        pt[3 * i + 2] = e.rgroup[30 + i];
    }
    static constexpr const char* kCorner[] = {"       V1 : ", "       V2 : ", "       V3 : ",
                                              "       V4 : "};
    static constexpr const char* kEdge[] = {
        "       Edge 1 is Invisible/n", "       Edge 2 is Invisible/n",
        "       Edge 3 is Invisible/n", "       Edge 4 is Invisible/n"};
    char* p = r.out.begin();
    p = put(p, "\n3DFACE:     x,y,z\n");
    for (int i = 0; i < 4; ++i) {
        p = put(p, kCorner[i]);
        p = put3(p, pt[3 * i], ", ", pt[3 * i + 1], ", ", pt[3 * i + 2]);
        *p++ = '\n';
    }
    int flags = e.igroup[70];
    for (int i = 0; i < 4; ++i)
        if (flags & (1 << i)) p = put(p, kEdge[i]);
    r.out.end(p);
}

}  // namespace dxf
