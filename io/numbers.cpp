// Exact number conversions. Reals come in through a plain decimal path
// that is exact by construction (Clinger: a mantissa of at most 2^53 and a
// power of ten up to 10^15 are both exact doubles, so one division rounds
// correctly), then std::from_chars for other decimal forms, then sscanf for
// what neither can decide (hexadecimal, inf, nan, overflow, underflow). The
// fast "%g" is inline in numbers.h; what it cannot decide comes here.
#include "io/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace dxf {

namespace {

using detail::kPow10;

// White space as the C locale's isspace sees it.
constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// sscanf on a terminated copy: a number never runs past the end of its line,
// but sscanf's leading white space would.
bool scan_real(std::string_view text, double& out) {
    char small[256];
    std::string large;
    const char* z;
    if (text.size() < sizeof small) {
        std::memcpy(small, text.data(), text.size());
        small[text.size()] = '\0';
        z = small;
    } else {
        large.assign(text);
        z = large.c_str();
    }
    double v;
    if (std::sscanf(z, "%lf", &v) != 1) return false;
    out = v;
    return true;
}

bool general_short(std::string_view text, std::int16_t& out) {
    const char* p = text.data();
    const char* e = p + text.size();
    while (p < e && is_space(*p)) ++p;
    bool neg = false;
    if (p < e && (*p == '+' || *p == '-')) neg = *p++ == '-';
    if (p == e || !is_digit(*p)) return false;
    long v = 0;
    while (p < e && is_digit(*p)) {
        v = v * 10 + (*p++ - '0');
        if (v > 32768) return false;
    }
    if (neg) v = -v;
    if (v > 32767) return false;
    out = static_cast<std::int16_t>(v);
    return true;
}

bool general_real(std::string_view text, double& out) {
    const char* p = text.data();
    const char* e = p + text.size();
    while (p < e && is_space(*p)) ++p;
    const char* num = p;
    bool neg = false;
    if (p < e && (*p == '+' || *p == '-')) neg = *p++ == '-';
    // Only decimals go to from_chars, which is exact for them but rejects
    // the blanks and the '+' that sscanf takes; "0x" starts a hexadecimal
    // number for sscanf, and letters start inf or nan.
    bool decimal = p < e && (is_digit(*p) || *p == '.') &&
                   !(p + 1 < e && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'));
    if (decimal) {
        double v;
        auto r = std::from_chars(p, e, v);
        if (r.ec == std::errc()) {
            out = neg ? -v : v;
            return true;
        }
    }
    return scan_real(std::string_view(num, static_cast<std::size_t>(e - num)), out);
}


// A terminated, padded copy for callers without padding of their own.
template <typename T, typename F>
bool with_padding(std::string_view text, T& out, F parse) {
    char small[64] = {};
    if (text.size() + kPad <= sizeof small) {
        std::memcpy(small, text.data(), text.size());
        return parse(std::string_view(small, text.size()), out);
    }
    std::string large(text);
    large.append(kPad, '\0');
    return parse(std::string_view(large.data(), text.size()), out);
}

}  // namespace

bool parse_short_padded(std::string_view text, std::int16_t& out) {
    std::int16_t v;
    const char* q = plain_short(text.data(), v);
    if (q && q <= text.data() + text.size()) {
        out = v;
        return true;
    }
    return general_short(text, out);
}

bool parse_real_padded(std::string_view text, double& out) {
    double v;
    const char* q = plain_decimal(text.data(), v);
    if (q && q <= text.data() + text.size()) {
        out = v;
        return true;
    }
    return general_real(text, out);
}

namespace {

constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The text without its leading and trailing blanks.
std::string_view unblank(std::string_view t) {
    std::size_t b = 0, e = t.size();
    while (b < e && is_blank(t[b])) ++b;
    while (e > b && is_blank(t[e - 1])) --e;
    return t.substr(b, e - b);
}

}  // namespace

Parsed parse_integer(std::string_view text, long long lo, long long hi, long long& out) {
    std::string_view t = unblank(text);
    std::size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    if (i == t.size()) return Parsed::syntax;
    // Magnitudes past 2^63 saturate: they are out of every range anyway.
    unsigned long long v = 0;
    bool big = false;
    for (; i < t.size(); ++i) {
        auto d = static_cast<unsigned>(t[i] - '0');
        if (d > 9) return Parsed::syntax;
        if (v > (~0ULL - d) / 10)
            big = true;
        else
            v = v * 10 + d;
    }
    constexpr unsigned long long kMax = ~0ULL >> 1;  // the largest long long
    if (big || v > kMax + neg) return Parsed::range;
    long long x = neg ? (v == kMax + 1 ? -static_cast<long long>(kMax) - 1 : -static_cast<long long>(v))
                      : static_cast<long long>(v);
    if (x < lo || x > hi) return Parsed::range;
    out = x;
    return Parsed::ok;
}

Parsed parse_decimal_padded(std::string_view text, double& out) {
    double v;
    const char* q = plain_decimal(text.data(), v);
    if (q && q == text.data() + text.size()) {
        out = v;
        return Parsed::ok;
    }
    std::string_view t = unblank(text);
    // Check the form first: from_chars and strtod both take more than DXF
    // allows (inf, nan, hexadecimal), and neither takes a '+'.
    std::size_t i = 0, n = t.size();
    bool neg = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    std::size_t start = i, digits = 0;
    while (i < n && is_digit(t[i])) ++i, ++digits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && is_digit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return Parsed::syntax;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exp = i;
        while (i < n && is_digit(t[i])) ++i;
        if (i == exp) return Parsed::syntax;
    }
    if (i != n) return Parsed::syntax;
    std::string_view num = t.substr(start);
    auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    if (r.ec == std::errc() && r.ptr == num.data() + num.size()) {
        out = neg ? -v : v;
        return Parsed::ok;
    }
    // Out of range one way or the other: strtod tells overflow (infinite)
    // from underflow (the nearest double, kept).
    std::string z(num);
    v = std::strtod(z.c_str(), nullptr);
    if (std::isinf(v)) return Parsed::range;
    out = neg ? -v : v;
    return Parsed::ok;
}

bool parse_short(std::string_view text, std::int16_t& out) {
    return with_padding(text, out, parse_short_padded);
}

bool parse_real(std::string_view text, double& out) {
    return with_padding(text, out, parse_real_padded);
}

char* format_g_general(char* p, double v) {
    char tmp[32];
    int n = std::snprintf(tmp, sizeof tmp, "%g", v);
    std::memcpy(p, tmp, static_cast<std::size_t>(n));
    return p + n;
}

char* format_d(char* p, int v) {
    char tmp[12];
    char* q = tmp + sizeof tmp;
    unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
    do {
        *--q = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (v < 0) *--q = '-';
    auto n = static_cast<std::size_t>(tmp + sizeof tmp - q);
    std::memcpy(p, q, n);
    return p + n;
}

}  // namespace dxf
