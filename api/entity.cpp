// The entity view of the library over the modern reading's record: the one
// place that knows how a record keeps its values, so that the record can
// change without the library's header changing.
#include "entities/modern/record.h"

// After the reader's headers: inside namespace dxf their own Input and
// Entity must not meet the library's.
#include "dxf/dxf.h"

namespace dxf {
inline namespace v1 {

namespace {

const modern::Record& rec(const void* p) { return *static_cast<const modern::Record*>(p); }

// The record keeps the three codes of the extrusion direction apart from
// the codes below 80, under one bit.
bool extrusion_code(int code) { return code == 210 || code == 220 || code == 230; }
constexpr int kExtrusionBit = 80;

}  // namespace

std::string_view Entity::kind() const { return rec(record_).kind.view(); }
Section Entity::section() const { return section_; }
long long Entity::pos() const { return rec(record_).pos; }
Where Entity::where() const { return where_; }
std::string_view Entity::handle() const { return text(5); }
std::string_view Entity::layer() const { return text(8); }

bool Entity::has(int code) const {
    if (code >= 1 && code < 80) return rec(record_).has(code);
    return extrusion_code(code) && rec(record_).has(kExtrusionBit);
}

double Entity::real(int code) const {
    if (code >= 10 && code < 60) return rec(record_).real[code];
    return extrusion_code(code) ? rec(record_).extrusion[code / 10 - 21] : 0.0;
}

int Entity::integer(int code) const { return code >= 60 && code < 80 ? rec(record_).integer[code] : 0; }

std::string_view Entity::text(int code) const {
    return code >= 1 && code < 10 ? rec(record_).text[code].view() : std::string_view{};
}

std::array<double, 3> Entity::extrusion() const {
    const double* x = rec(record_).extrusion;
    return {x[0], x[1], x[2]};
}

std::size_t Entity::vertex_count() const { return rec(record_).vertices.size(); }

Vertex Entity::vertex(std::size_t i) const {
    const modern::Vertex& v = rec(record_).vertices[i];
    return {v.x, v.y, v.bulge};
}

}  // namespace v1
}  // namespace dxf
