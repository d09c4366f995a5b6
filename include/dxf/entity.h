// The entity record: what the collector fills for one entity and the
// reports read. Slots are indexed directly by group code.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dxf {

inline constexpr std::size_t kNameSize = 20;  // ename: 19 characters and the terminator
inline constexpr std::size_t kSlotSize = 80;  // a tgroup slot: 79 characters and the terminator

struct Entity {
    char ename[kNameSize] = {};
    std::size_t ename_len = 0;
    char tgroup[10][kSlotSize] = {};
    double rgroup[60] = {};
    std::int16_t igroup[80] = {};
    double normal[3] = {};  // extrusion direction, from codes 210-219, 220-229, 230-239
};

}  // namespace dxf
