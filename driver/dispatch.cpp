// The dispatch table of the classic report: entity names and their
// reports; every name without a row is named as ignored.
#include "driver/dispatch.h"

#include <string_view>


namespace dxf {

namespace {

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

static_assert(distinct_keys(kRows), "every row of the dispatch table needs a key of its own");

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
