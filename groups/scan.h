// Word-at-a-time byte scans shared by the group readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace dxf {

// The first line feed or NUL at or after p; a line feed behind the bytes
// (the sentinel at the end of an input block) stops the scan. Eight bytes at
// a time: a byte is zero where (w - 0x01..) & ~w has its high bit set, and
// the lowest such bit is exact.
inline const char* find_stop(const char* p) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    for (;;) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        std::uint64_t lf = w ^ (ones * '\n');
        std::uint64_t hit = (((w - ones) & ~w) | ((lf - ones) & ~lf)) & highs;
        if (hit) return p + (__builtin_ctzll(hit) >> 3);
        p += sizeof w;
    }
}

// The position of the first NUL among the 8 bytes at p, or 8 when they
// hold none: a short string's end is found in one word.
inline std::size_t nul_in_word(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    std::uint64_t zero = (w - 0x0101010101010101ULL) & ~w & 0x8080808080808080ULL;
    return zero ? static_cast<std::size_t>(__builtin_ctzll(zero) >> 3) : 8;
}

}  // namespace dxf
