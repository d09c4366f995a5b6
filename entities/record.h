// The entity model of the modern reading: what one entity holds, from its
// own groups and DXF's defaults alone, never from the entity before it.
// The collector fills it group by group; the renderers only read it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "groups/codes.h"
#include "groups/modern.h"

namespace dxf::modern {

// The values of codes 1-79 and of the extrusion direction (210, 220, 230)
// are kept; every other group is read, checked and dropped.
static_assert(all_of_class(kModernRanges, 1, 9, ValueClass::string));
static_assert(all_of_class(kModernRanges, 10, 59, ValueClass::real));
static_assert(all_of_class(kModernRanges, 60, 79, ValueClass::int16));
static_assert(kModernCodes.of(210) == ValueClass::real && kModernCodes.of(230) == ValueClass::real);

// A name as one 64-bit number (FNV-1a), so that a table row is found by one
// comparison before the name itself is compared.
constexpr std::uint64_t kind_key(std::string_view s) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return h;
}

struct Vertex {
    double x = 0.0, y = 0.0;
    double start_width = 0.0, end_width = 0.0, bulge = 0.0;
    long long id = 0;  // 91
};

struct Record {
    std::string kind;
    std::uint64_t key = 0;  // kind_key(kind)
    long long pos = 0;      // the line or offset of its code 0 group

    std::string text[10];          // codes 1-9
    double real[60] = {};          // codes 10-59
    std::int16_t integer[80] = {};  // codes 60-79
    double extrusion[3] = {0.0, 0.0, 1.0};
    std::uint64_t present[2] = {};  // a bit for each code 0-79 the entity has, 80 for the extrusion

    std::vector<Vertex> vertices;  // LWPOLYLINE

    bool has(int code) const { return present[code >> 6] >> (code & 63) & 1; }
    void mark(int code) { present[code >> 6] |= std::uint64_t{1} << (code & 63); }
};

// Collects the entities of an ENTITIES section, group by group.
struct Collector {
    Record rec;
    bool open = false;  // an entity is being collected

    // The LWPOLYLINE vertex count (90), where it has one.
    bool has_count = false;
    long long count = 0;
    long long count_pos = 0;

    // Default widths of the last POLYLINE, handed to the VERTEX entities
    // that follow it.
    double plsw = 0.0, plew = 0.0;

    struct Rule;
    const Rule* rule = nullptr;
};

// Starts a new entity at its code 0 group.
void begin(Collector& c, const Group& g);
// Adds a group of the entity; false when it is malformed there (f set).
bool add(Collector& c, const Group& g, Fault& f);
// Ends the entity: its last group has been read; false when it proves
// malformed (f set).
bool finish(Collector& c, Fault& f);

}  // namespace dxf::modern
