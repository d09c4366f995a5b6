// The dispatch table. POINT, ARC and TEXT are reported here; every name
// without a row is named as ignored.
#include "driver/dispatch.h"

#include <string_view>


namespace dxf {

namespace {

void point(const Entity& e, Reports& r) {
    char* p = r.out.begin();
    p = put(p, "Point at ");
    p = put3(p, e.rgroup[10], ",", e.rgroup[20], ",", e.rgroup[30]);
    *p++ = '\n';
    r.out.end(p);
}

void arc(const Entity&, Reports& r) { r.out.write("Arc\n"); }

void text(const Entity&, Reports& r) { r.out.write("Text\n"); }

void ignored(const Entity& e, Reports& r) {
    char* p = r.out.begin();
    p = put(p, "Ignored ");
    p = put(p, std::string_view(e.ename, e.ename_len));
    p = put(p, " entity.\n");
    r.out.end(p);
}

struct Row {
    constexpr Row(std::string_view n, Report r) : key(name_key(n)), report(r) {}
    std::uint64_t key;
    Report report;
};

constexpr Row kRows[] = {
    {"LINE", line},       {"POINT", point},  {"CIRCLE", circ},
    {"ARC", arc},         {"TEXT", text},    {"POLYLINE", pline},
    {"VERTEX", vert},     {"3DFACE", face},  {"SEQEND", seqend},
};

}  // namespace

void dispatch(const Entity& e, Reports& r) {
    for (const Row& row : kRows) {
        if (row.key == e.key) {
            row.report(e, r);
            return;
        }
    }
    ignored(e, r);
}

}  // namespace dxf
