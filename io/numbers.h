// Number conversions with the C library's exact results: reading as sscanf
// does with "%hd" and "%lf", writing as printf does with "%g" and "%d".
// The fast paths decide only what they can prove; everything else goes to
// the C library itself.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <string_view>

namespace dxf {

// "%hd" on the text, with a value outside -32768..32767 refused.
bool parse_short(std::string_view text, std::int16_t& out);

// "%lf" on the text. On a refusal out is left as it was.
bool parse_real(std::string_view text, double& out);

// The same for a text followed by at least kPad readable bytes of the same
// buffer. The plain forms below load 8 bytes at once but never start a load
// past the first byte that cannot continue the number, so what they read
// past the text lies in those bytes, and is never used.
inline constexpr std::size_t kPad = 16;
bool parse_short_padded(std::string_view text, std::int16_t& out);
bool parse_real_padded(std::string_view text, double& out);

// The plain forms, read in place at p: [-]digits[.digits] (no exponent, at
// most 7 digits before the point and 15 after it), and blanks followed by
// one to five digits of at most 32767, as DXF writers right-align codes and
// integers. The end of the number, or nullptr when the text at p
// is not of that form and the general conversion must decide; the caller
// checks that the number ends where its line does. The bytes at p must end
// in one that cannot continue the number, with 8 readable bytes behind it.
inline const char* plain_decimal(const char* p, double& out);
inline const char* plain_short(const char* p, std::int16_t& out);

// The strict forms of today's drawings, as the modern reading takes them:
// optional blanks (space, tab), the number, optional blanks, nothing else.
enum class Parsed : std::uint8_t { ok, syntax, range };

// An optional sign and one or more decimal digits; range when the value
// lies outside lo..hi.
Parsed parse_integer(std::string_view text, long long lo, long long hi, long long& out);

// A decimal number with an optional sign, fraction and exponent (`1`,
// `-1.5`, `+.5`, `5.`, `1e3`), correctly rounded; no hexadecimal, inf or
// nan. range when it overflows a double; a value too small for a double
// reads as the nearest one, a subnormal or zero. The text must be followed
// by kPad readable bytes.
Parsed parse_decimal_padded(std::string_view text, double& out);

// Room format_g needs at p: the longest text is 13 bytes ("-1.23457e-308"),
// and it may store whole words a little past the end of what it returns.
inline constexpr int kMaxG = 24;

// printf "%g"; returns the end of the text. Inline: reports call it for
// every number they print.
inline char* format_g(char* p, double v);

// printf "%g" through the C library itself.
char* format_g_general(char* p, double v);

// printf "%d".
char* format_d(char* p, int v);

namespace detail {

inline constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// "00" to "99".
inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The six digits of v (10^5 <= v < 10^6) in ASCII, in the low six bytes of
// a word, the first digit in the lowest byte; `last` is the index of the
// last one that is not zero. The word stays in a register: stored as
// pairs and read back whole, it would wait for the stores to reach memory.
[[gnu::always_inline]] inline std::uint64_t six_digits(std::uint32_t v, int& last) {
    std::uint16_t hi, mid, lo;
    std::memcpy(&hi, kPairs + 2 * (v / 10000), 2);
    std::memcpy(&mid, kPairs + 2 * (v / 100 % 100), 2);
    std::memcpy(&lo, kPairs + 2 * (v % 100), 2);
    std::uint64_t w = hi | std::uint64_t{mid} << 16 | std::uint64_t{lo} << 32;
    // The digit values, the first of them never zero.
    last = (63 - std::countl_zero(w - 0x303030303030ULL)) >> 3;
    return w;
}

// The digit words above and below put the first digit in the lowest byte,
// which a store puts first in memory.
static_assert(std::endian::native == std::endian::little, "the digit words are laid out little-endian");
inline void store8(char* p, std::uint64_t w) { std::memcpy(p, &w, sizeof w); }

// The eight decimal digits of x < 10^8, as digit values (not yet ASCII),
// the first in the lowest byte: split in lanes of halves, then of quarters,
// then of digits, each division a multiplication.
constexpr std::uint64_t eight_digits(std::uint32_t x) {
    std::uint64_t v = x / 10000 | std::uint64_t{x % 10000} << 32;
    std::uint64_t q = (v * 10486) >> 20 & 0x0000007F0000007F;  // / 100 in each lane
    v = q | (v - q * 100) << 16;
    q = (v * 103) >> 10 & 0x000F000F000F000F;  // / 10 in each lane
    return q | (v - q * 10) << 8;
}

// Eight bytes at a time. Every mask below has the high bit of a byte set
// where that byte is of interest; only the lowest set bit is relied upon,
// since a carry may spill into the bytes above it.
inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

inline std::uint64_t load8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// How many ASCII digits w starts with, 0 to 8.
[[gnu::always_inline]] inline int leading_digits(std::uint64_t w) {
    std::uint64_t a = (w & 0xF0F0F0F0F0F0F0F0ULL) ^ (kOnes * 0x30);
    std::uint64_t b = ((w + kOnes * 0x06) & 0xF0F0F0F0F0F0F0F0ULL) ^ (kOnes * 0x30);
    std::uint64_t x = a | b;  // zero in the digit bytes
    std::uint64_t stop = (((x & ~kHighs) + ~kHighs) | x) & kHighs;
    return stop ? __builtin_ctzll(stop) >> 3 : 8;
}

// The value of the first n (1 to 8) digits of w.
[[gnu::always_inline]] inline std::uint64_t digits_value(std::uint64_t w, int n) {
    w -= kOnes * '0';
    if (n < 8) w = (w & ((std::uint64_t{1} << (8 * n)) - 1)) << (8 * (8 - n));
    w = w * 10 + (w >> 8);
    return ((w & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32)) +
            ((w >> 16 & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >> 32;
}

inline constexpr double kSignedPow10[2][16] = {
    {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15},
    {-1e0, -1e1, -1e2, -1e3, -1e4, -1e5, -1e6, -1e7, -1e8, -1e9, -1e10, -1e11, -1e12, -1e13, -1e14, -1e15}};

inline constexpr std::uint64_t kPow10Int[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

}  // namespace detail

[[gnu::always_inline]] inline char* format_g(char* p, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    int biased = static_cast<int>(bits >> 52 & 0x7ff);
    if (biased == 0x7ff) return format_g_general(p, v);  // inf and nan
    if ((bits << 1) == 0) {
        if (bits) *p++ = '-';
        *p++ = '0';
        return p;
    }
    // Only magnitudes that an exact power of ten scales into six digits take
    // the fast road; the rest are rare in drawings.
    double a = std::fabs(v);
    if (!(a >= 1e-15 && a < 1e21)) return format_g_general(p, v);

    // The decade is floor(log10(2^e)) or one more: try both, keep the one in
    // [10^5, 10^6). Without a branch, since drawings mix decades at random.
    int x = ((biased - 1023) * 78913) >> 18;
    int k = 5 - x;
    double t;
    if (k >= 1) {
        double t0 = a * detail::kPow10[k], t1 = a * detail::kPow10[k - 1];
        bool next = t0 >= 1e6;
        t = next ? t1 : t0;
        x += next;
        k -= next;
    } else {
        t = k >= 0 ? a * detail::kPow10[k] : a / detail::kPow10[-k];
        if (t >= 1e6) {
            ++x;
            --k;
            t = k >= 0 ? a * detail::kPow10[k] : a / detail::kPow10[-k];
        }
    }
    // t is a * 10^k rounded once. Its fraction decides the rounding unless
    // it is exactly one half: then the rounding error of t decides, found
    // exactly by a fused multiply-add (10^k is exact for k >= 0); with no
    // error the tie goes to the even digit, as printf does.
    auto whole = static_cast<std::uint32_t>(t);
    double frac = t - whole;
    bool up = frac > 0.5;
    if (frac == 0.5) {
        if (k < 0) return format_g_general(p, v);
        double err = std::fma(a, detail::kPow10[k], -t);
        up = err > 0 || (err == 0 && (whole & 1));
    }
    std::uint32_t digits = whole + up;
    if (digits >= 1000000) {
        digits /= 10;  // 999999.5 and up rounded to 10^6: one decade up
        ++x;
    }
    int last;
    std::uint64_t d = detail::six_digits(digits, last);

    *p = '-';
    p += bits >> 63;
    if (x >= 0 && x < 6) {
        // Whole words: the integer digits, then the point and the rest one
        // place further on. Callers leave room for the bytes past the end.
        detail::store8(p, d);
        detail::store8(p + x + 2, d >> (8 * (x + 1)));
        p[x + 1] = '.';
        return p + (last > x ? last + 2 : x + 1);
    }
    if (x < 0 && x >= -4) {
        std::memcpy(p, "0.000000", 8);
        p += 1 - x;
        detail::store8(p, d);
        return p + last + 1;
    }
    p[0] = static_cast<char>(d);
    p[1] = '.';
    detail::store8(p + 2, d >> 8);
    p += last > 0 ? last + 2 : 1;
    *p++ = 'e';
    *p++ = x < 0 ? '-' : '+';
    int ax = x < 0 ? -x : x;
    if (ax >= 100) *p++ = static_cast<char>('0' + ax / 100);
    *p++ = static_cast<char>('0' + ax / 10 % 10);
    *p++ = static_cast<char>('0' + ax % 10);
    return p;
}

// In the header, as plain_decimal is: every group's code goes through it,
// and whether the linker inlines it must not hang on the size of the rest.
[[gnu::always_inline]] inline const char* plain_short(const char* p, std::int16_t& out) {
    while (*p == ' ') ++p;
    unsigned v = 0;
    int n = 0;
    for (; n < 6; ++n, ++p) {
        auto d = static_cast<unsigned>(*p - '0');
        if (d > 9) break;
        v = v * 10 + d;
    }
    if (n == 0 || n == 6 || v > 32767) return nullptr;
    out = static_cast<std::int16_t>(v);
    return p;
}

[[gnu::always_inline]] inline const char* plain_decimal(const char* p, double& out) {
    // [-]digits[.digits]: up to 7 digits before the point, up to 15 after
    // it, and a mantissa that Clinger's rule covers.
    bool neg = *p == '-';
    p += neg;
    // The row of divisors is picked at once: a flag kept for the end of
    // the function may be spilled as a byte and read back as a word, which
    // has to wait for the store to reach memory.
    const double* divisors = detail::kSignedPow10[neg];
    std::uint64_t w = detail::load8(p);
    int whole = detail::leading_digits(w);
    if (whole == 8) return nullptr;
    std::uint64_t m = whole ? detail::digits_value(w, whole) : 0;  // wraps past 19 digits: refused below
    const char* q = p + whole;
    int frac = 0;
    if (*q == '.') {
        ++q;
        for (int word = 0; word < 2; ++word) {
            std::uint64_t f = detail::load8(q);
            int n = detail::leading_digits(f);
            if (n) m = m * detail::kPow10Int[n] + detail::digits_value(f, n);
            q += n;
            frac += n;
            if (n < 8) break;
        }
    }
    int digits = whole + frac;
    // An exponent, or the x of "0x", is for the general road.
    char next = static_cast<char>(*q | 0x20);
    if (frac >= 16 || digits == 0 || digits > 19 || m > (std::uint64_t{1} << 53) || next == 'e' || next == 'x')
        return nullptr;
    // The sign rides on the divisor: x / -10^f is exactly -(x / 10^f),
    // zero included, and a third of drawing coordinates are negative at
    // random, which a branch would guess wrong.
    out = static_cast<double>(m) / divisors[frac];
    return q;
}

}  // namespace dxf
