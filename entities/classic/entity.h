// The entity record: what the collector fills for one entity and the
// reports read. Slots are indexed directly by group code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "groups/codes.h"

namespace dxf {

inline constexpr std::size_t kNameSize = 20;  // ename: 19 characters and the terminator
inline constexpr std::size_t kSlotSize = 80;  // a tgroup slot: 79 characters and the terminator

// A name of one to eight characters as one number, its first character in
// the lowest byte, so that a name compares with one test. Longer and empty
// names give 0, which no name of a table has.
constexpr std::uint64_t name_key(std::string_view s) {
    if (s.empty() || s.size() > 8) return 0;
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < s.size(); ++i) k |= std::uint64_t{static_cast<unsigned char>(s[i])} << (8 * i);
    return k;
}

// The same for a name in a buffer that has at least 8 readable bytes.
inline std::uint64_t name_key(const char* buf, std::size_t len) {
    if (len == 0 || len > 8) return 0;
    std::uint64_t k;
    std::memcpy(&k, buf, sizeof k);
    return len == 8 ? k : k & ((std::uint64_t{1} << (8 * len)) - 1);
}

// Whether the rows of a table of kinds have keys of their own, none 0: a
// key of 0 would stand for every name that name_key cannot hold.
template <typename Row, std::size_t N>
constexpr bool distinct_keys(const Row (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].key == 0) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[i].key == rows[j].key) return false;
    }
    return true;
}

// The slots hold exactly the classes the classic table gives their codes.
static_assert(all_of_class(kClassicRanges, 0, 9, ValueClass::string));
static_assert(all_of_class(kClassicRanges, 10, 59, ValueClass::real));
static_assert(all_of_class(kClassicRanges, 60, 79, ValueClass::int16));
static_assert(all_of_class(kClassicRanges, 210, 239, ValueClass::real));

struct Entity {
    char ename[kNameSize] = {};
    std::size_t ename_len = 0;
    std::uint64_t key = 0;  // name_key of ename
    char tgroup[10][kSlotSize] = {};
    double rgroup[60] = {};
    std::int16_t igroup[80] = {};
    double normal[3] = {};  // extrusion direction, from codes 210-219, 220-229, 230-239
};

}  // namespace dxf
