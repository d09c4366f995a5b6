// The group-code tables: which value class a group code has, for each way
// of reading. Each table is a list of inclusive code ranges, checked at
// compile time to be sorted and disjoint, and built into a lookup array;
// every code outside the ranges makes a group malformed. The readers, the
// collectors, the group dump and the tests all take the classes from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dxf {

enum class ValueClass : std::uint8_t {
    none,     // not in the table: the group is malformed
    string,
    real,
    int16,
    int32,
    int64,
    boolean,  // 0..255, one byte in binary files
    binary,   // a chunk of bytes: hex digit pairs in ASCII files
    handle,   // a string, kept as text and never checked for hex digits
    comment,  // 999, ASCII files only
};
// The count of classes, from the last of them: a class added after it
// must move this too.
inline constexpr std::size_t kClasses = static_cast<std::size_t>(ValueClass::comment) + 1;

// The name of each integer class in messages.
inline constexpr std::array<const char*, kClasses> kClassName = {
    "", "string", "real", "16-bit integer", "32-bit integer", "64-bit integer", "boolean",
    "binary chunk", "handle", "comment"};

struct CodeRange {
    int lo, hi;
    ValueClass cls;
};

// The codes of the older drawings, as the classic report reads them.
inline constexpr CodeRange kClassicRanges[] = {
    {0, 9, ValueClass::string},
    {10, 59, ValueClass::real},
    {60, 79, ValueClass::int16},
    {210, 239, ValueClass::real},
    {999, 999, ValueClass::comment},
};

// Every code that DXF R12 to R2018 use.
inline constexpr CodeRange kModernRanges[] = {
    {0, 9, ValueClass::string},        {10, 59, ValueClass::real},
    {60, 79, ValueClass::int16},       {90, 99, ValueClass::int32},
    {100, 102, ValueClass::string},    {105, 105, ValueClass::handle},
    {110, 149, ValueClass::real},      {160, 169, ValueClass::int64},
    {170, 179, ValueClass::int16},     {210, 239, ValueClass::real},
    {270, 289, ValueClass::int16},     {290, 299, ValueClass::boolean},
    {300, 309, ValueClass::string},    {310, 319, ValueClass::binary},
    {320, 369, ValueClass::handle},    {370, 389, ValueClass::int16},
    {390, 399, ValueClass::handle},    {400, 409, ValueClass::int16},
    {410, 419, ValueClass::string},    {420, 429, ValueClass::int32},
    {430, 439, ValueClass::string},    {440, 459, ValueClass::int32},
    {460, 469, ValueClass::real},      {470, 479, ValueClass::string},
    {480, 481, ValueClass::handle},    {999, 999, ValueClass::comment},
    {1000, 1003, ValueClass::string},  {1004, 1004, ValueClass::binary},
    {1005, 1009, ValueClass::string},  {1010, 1059, ValueClass::real},
    {1060, 1070, ValueClass::int16},   {1071, 1071, ValueClass::int32},
};

// Codes 0 to kCodes - 1 have an entry; every other code has no class.
inline constexpr int kCodes = 1072;

template <std::size_t N>
constexpr bool sorted_and_disjoint(const CodeRange (&ranges)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (ranges[i].lo > ranges[i].hi || ranges[i].lo < 0 || ranges[i].hi >= kCodes) return false;
        if (ranges[i].cls == ValueClass::none) return false;
        if (i > 0 && ranges[i - 1].hi >= ranges[i].lo) return false;
    }
    return true;
}
static_assert(sorted_and_disjoint(kClassicRanges));
static_assert(sorted_and_disjoint(kModernRanges));

class CodeTable {
public:
    template <std::size_t N>
    constexpr explicit CodeTable(const CodeRange (&ranges)[N]) : cls_{} {
        for (const CodeRange& r : ranges)
            for (int c = r.lo; c <= r.hi; ++c) cls_[static_cast<std::size_t>(c)] = r.cls;
    }
    constexpr ValueClass of(long long code) const {
        return code >= 0 && code < kCodes ? cls_[static_cast<std::size_t>(code)] : ValueClass::none;
    }

private:
    std::array<ValueClass, kCodes> cls_;
};

inline constexpr CodeTable kClassicCodes{kClassicRanges};
inline constexpr CodeTable kModernCodes{kModernRanges};

// The same table, read range by range: true when every code from lo to hi
// has the class cls. The record slots check their bounds against it.
template <std::size_t N>
constexpr bool all_of_class(const CodeRange (&ranges)[N], int lo, int hi, ValueClass cls) {
    CodeTable t{ranges};
    for (int c = lo; c <= hi; ++c)
        if (t.of(c) != cls) return false;
    return true;
}

static_assert(kModernCodes.of(-1) == ValueClass::none && kModernCodes.of(kCodes) == ValueClass::none);
static_assert(kModernCodes.of(80) == ValueClass::none && kModernCodes.of(1004) == ValueClass::binary);
static_assert(kModernCodes.of(998) == ValueClass::none && kModernCodes.of(1071) == ValueClass::int32);
static_assert(kClassicCodes.of(80) == ValueClass::none && kClassicCodes.of(100) == ValueClass::none);
static_assert(kClassicCodes.of(1000) == ValueClass::none && kClassicCodes.of(999) == ValueClass::comment);

}  // namespace dxf
