// Numbers with nine significant digits and no trailing zeros, as the SVG
// picture writes its coordinates: more than any screen shows, and enough to
// keep a drawing far from the origin exact. Inline: a picture writes one
// for every coordinate it holds.
#pragma once

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "io/numbers.h"

namespace dxf {

// Room format_nine needs at p.
inline constexpr std::size_t kMaxNine = 32;

namespace detail {

// 10^(i - 5).
inline constexpr double kPow10From5[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4, 1e5,
                                         1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr double pow10_from5(int e) { return kPow10From5[e + 5]; }

// Numbers outside 10^-5 .. 10^8: whole numbers up to 10^14 as they are,
// the rest as the C library writes them; a number that is not finite as 0
// (the picture never writes one).
inline char* format_nine_wide(char* p, double v) {
    double a = std::fabs(v);
    if (a == 0.0 || !std::isfinite(v)) {
        *p++ = '0';
        return p;
    }
    if (a < 1e8 || a >= 1e14) return std::to_chars(p, p + kMaxNine, v, std::chars_format::general, 9).ptr;
    if (v < 0) *p++ = '-';
    auto n = static_cast<unsigned long long>(a + 0.5);
    char buf[16];
    char* q = buf + sizeof buf;
    for (; n >= 100; n /= 100) std::memcpy(q -= 2, kPairs + (n % 100) * 2, 2);
    if (n >= 10) std::memcpy(q -= 2, kPairs + n * 2, 2);
    else *--q = static_cast<char>('0' + n);
    auto len = static_cast<std::size_t>(buf + sizeof buf - q);
    std::memcpy(p, q, len);
    return p + len;
}

}  // namespace detail

// Writes v with nine significant digits and no trailing zeros; returns the
// end of the text. It may write up to kMaxNine bytes past p.
inline char* format_nine(char* p, double v) {
    double a = std::fabs(v);
    if (!(a >= 1e-5 && a < 1e8)) return detail::format_nine_wide(p, v);
    *p = '-';
    p += v < 0;
    // e = floor(log10 a): from the binary exponent, one less or exact.
    int e2 = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    int e = (e2 * 1233) >> 12;
    e += a >= detail::pow10_from5(e + 1);
    // The nine digits of a * 10^(8-e): the first, then eight in a word.
    auto n = static_cast<std::uint32_t>(a * detail::pow10_from5(8 - e) + 0.5);
    if (n >= 1000000000u) [[unlikely]] {  // rounded up to the next power of ten
        n = 100000000u;
        if (++e == 8) {
            std::memcpy(p, "100000000", 9);
            return p + 9;
        }
    }
    char first = static_cast<char>('0' + n / 100000000u);
    std::uint64_t rest = detail::eight_digits(n % 100000000u);
    // Counted from the first digit, the last that is not a trailing zero.
    int last = rest ? 1 + (63 - std::countl_zero(rest)) / 8 : 0;
    rest += 0x3030303030303030ull;
    if (e >= 0) {
        // The first e+1 digits, the point, the rest; then cut to the
        // digits that count.
        std::uint64_t low = (std::uint64_t{1} << (8 * e)) - 1;
        std::uint64_t word = (rest & low) | std::uint64_t{'.'} << (8 * e) | (rest & ~low) << 8;
        p[0] = first;
        std::memcpy(p + 1, &word, 8);
        p[9] = static_cast<char>(rest >> 56);
        return p + (last > e ? last + 2 : e + 1);
    }
    std::memcpy(p, "0.000000", 8);
    p[1 - e] = first;
    std::memcpy(p + 2 - e, &rest, 8);
    return p + 2 - e + last;
}

}  // namespace dxf
