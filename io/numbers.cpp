// Exact number conversions. Reals come in through a short decimal path that
// is exact by construction (Clinger: a mantissa below 2^53 and a power of ten
// up to 10^22 are both exact doubles, so one multiplication or division
// rounds correctly), then std::from_chars for other decimal forms, then
// sscanf for what neither can decide (hexadecimal, inf, nan, overflow,
// underflow). "%g" goes out through a scaled integer path that declines near
// a rounding tie, then snprintf.
#include "io/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace dxf {

namespace {

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

// The short decimal form: at most 19 significant digits and a power of ten
// that Clinger's rule covers. False when the text is not of that form.
bool fast_decimal(const char* p, const char* e, bool neg, double& out) {
    std::uint64_t m = 0;
    int digits = 0;  // significant digits taken into m
    int scale = 0;   // power of ten to apply to m
    bool any = false;
    while (p < e && *p == '0') {
        ++p;
        any = true;
    }
    while (p < e && is_digit(*p)) {
        if (digits == 19) return false;
        m = m * 10 + static_cast<unsigned>(*p - '0');
        ++digits;
        ++p;
        any = true;
    }
    if (p < e && *p == '.') {
        ++p;
        if (m == 0) {
            while (p < e && *p == '0') {
                ++p;
                --scale;
                any = true;
            }
        }
        while (p < e && is_digit(*p)) {
            if (digits == 19) return false;
            m = m * 10 + static_cast<unsigned>(*p - '0');
            ++digits;
            --scale;
            ++p;
            any = true;
        }
    }
    if (!any) return false;
    if (p < e && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        bool eneg = false;
        if (q < e && (*q == '+' || *q == '-')) eneg = *q++ == '-';
        if (q < e && is_digit(*q)) {
            int x = 0;
            while (q < e && is_digit(*q)) {
                if (x > 100000) return false;
                x = x * 10 + (*q++ - '0');
            }
            scale += eneg ? -x : x;
        }
    }
    double v;
    if (m == 0) {
        v = 0.0;
    } else {
        if (m > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) return false;
        v = static_cast<double>(m);
        v = scale < 0 ? v / kPow10[-scale] : v * kPow10[scale];
    }
    out = neg ? -v : v;
    return true;
}

}  // namespace

bool parse_short(std::string_view text, std::int16_t& out) {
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

bool parse_real(std::string_view text, double& out) {
    const char* p = text.data();
    const char* e = p + text.size();
    while (p < e && is_space(*p)) ++p;
    const char* num = p;
    bool neg = false;
    if (p < e && (*p == '+' || *p == '-')) neg = *p++ == '-';
    // Only plain decimals take the fast roads; "0x" starts a hexadecimal
    // number for sscanf, and letters start inf or nan.
    bool decimal = p < e && (is_digit(*p) || *p == '.') &&
                   !(p + 1 < e && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'));
    if (decimal) {
        if (fast_decimal(p, e, neg, out)) return true;
        double v;
        auto r = std::from_chars(p, e, v);
        if (r.ec == std::errc()) {
            out = neg ? -v : v;
            return true;
        }
    }
    return scan_real(std::string_view(num, static_cast<std::size_t>(e - num)), out);
}

namespace {

char* fallback_g(char* p, double v) {
    char tmp[32];
    int n = std::snprintf(tmp, sizeof tmp, "%g", v);
    std::memcpy(p, tmp, static_cast<std::size_t>(n));
    return p + n;
}

// Writes the decimal digits of v (below 10^6) right-aligned into 6 places.
void six_digits(char* d, std::uint32_t v) {
    for (int i = 5; i >= 0; --i) {
        d[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
}

}  // namespace

char* format_g(char* p, double v) {
    if (!std::isfinite(v)) return fallback_g(p, v);
    if (v == 0.0) {
        if (std::signbit(v)) *p++ = '-';
        *p++ = '0';
        return p;
    }
    double a = std::fabs(v);
    // Only magnitudes whose scale factor is an exact power of ten take the
    // fast road; the rest are rare in drawings.
    if (!(a >= 1e-15 && a < 1e21)) return fallback_g(p, v);

    int bits_exp;
    std::frexp(a, &bits_exp);
    int x = ((bits_exp - 1) * 78913) >> 18;  // floor(log10(2^(e-1))), one off at most
    double t = 0;
    for (int tries = 0; tries < 4; ++tries) {
        int k = 5 - x;
        if (k < -22 || k > 22) return fallback_g(p, v);
        t = k >= 0 ? a * kPow10[k] : a / kPow10[-k];
        if (t < 1e5) {
            --x;
        } else if (t >= 1e6) {
            ++x;
        } else {
            break;
        }
    }
    if (!(t >= 1e5 && t < 1e6)) return fallback_g(p, v);
    // t carries at most half an ulp (about 6e-11) of error from the scaling,
    // so away from a tie its rounding to an integer is the exact one.
    double whole = std::floor(t);
    double frac = t - whole;
    if (std::fabs(frac - 0.5) < 1e-6) return fallback_g(p, v);
    auto digits = static_cast<std::uint32_t>(whole) + (frac > 0.5 ? 1u : 0u);
    if (digits == 1000000) {
        digits = 100000;
        ++x;
    }
    char d[6];
    six_digits(d, digits);
    int last = 5;  // the last nonzero digit; "%g" drops trailing zeros
    while (last > 0 && d[last] == '0') --last;

    if (v < 0) *p++ = '-';
    if (x < -4 || x >= 6) {
        *p++ = d[0];
        if (last > 0) {
            *p++ = '.';
            for (int i = 1; i <= last; ++i) *p++ = d[i];
        }
        *p++ = 'e';
        *p++ = x < 0 ? '-' : '+';
        int ax = x < 0 ? -x : x;
        if (ax >= 100) *p++ = static_cast<char>('0' + ax / 100);
        *p++ = static_cast<char>('0' + ax / 10 % 10);
        *p++ = static_cast<char>('0' + ax % 10);
    } else if (x >= 0) {
        for (int i = 0; i <= x; ++i) *p++ = d[i];
        if (last > x) {
            *p++ = '.';
            for (int i = x + 1; i <= last; ++i) *p++ = d[i];
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = x + 1; i < 0; ++i) *p++ = '0';
        for (int i = 0; i <= last; ++i) *p++ = d[i];
    }
    return p;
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
