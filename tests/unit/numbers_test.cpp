// The conversions must give the C library's bytes: every fast path is
// compared here with sscanf and printf themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "io/numbers.h"

namespace dxf {
namespace {

// The reference text for by_format. With six significant digits the longest results, such as
// -1.79769e+308, take 13 characters, so 64 bytes leave ample room.
std::string by_printf(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The count that format_g returns sets the length of the string, so the comparison needs no
// terminating NUL, and a wrong count shows up as a mismatch just as a wrong digit does.
std::string by_format(double v) {
    char buf[64];
    return std::string(buf, format_g(buf, v));
}

// sscanf "%lf" on s: whether it converted, and the bits of the value.
struct Scan {
    bool ok;
    std::uint64_t bits;
};

// sscanf returns 0 when the text does not match and EOF when the input ends first, as with "" or
// blanks. Testing for exactly 1 turns both into a refusal, and bits then stays 0.
Scan scanf_real(const std::string& s) {
    double v = 0;
    bool ok = std::sscanf(s.c_str(), "%lf", &v) == 1;
    std::uint64_t b = 0;
    if (ok) std::memcpy(&b, &v, sizeof b);
    return {ok, b};
}

Scan ours_real(const std::string& s) {
    double v = 0;
    bool ok = parse_real(s, v);
    std::uint64_t b = 0;
    if (ok) std::memcpy(&b, &v, sizeof b);
    return {ok, b};
}

// Comparing bits rather than values tells -0.0 from 0.0, which == would call equal. A failing
// ASSERT returns from this helper only, so the caller's loop goes on to its next text.
void expect_same_real(const std::string& s) {
    Scan a = scanf_real(s), b = ours_real(s);
    ASSERT_EQ(a.ok, b.ok) << "text: \"" << s << "\"";
    if (a.ok) {
        double x, y;
        std::memcpy(&x, &a.bits, 8);
        std::memcpy(&y, &b.bits, 8);
        // NaNs compare by class alone: the payload is not printed.
        if (std::isnan(x))
            ASSERT_TRUE(std::isnan(y) && std::signbit(x) == std::signbit(y)) << s;
        else
            ASSERT_EQ(a.bits, b.bits) << "text: \"" << s << "\"";
    }
}

TEST(ParseReal, EdgeFormsMatchSscanf) {
    // No expected values are listed because sscanf supplies them at run time. A number followed by
    // other characters still converts: "1.5abc" gives 1.5.
    const char* forms[] = {
        "1.5", "  1.5", "\t\v\f 2", "+1.5", "-1.5", "1.5abc", "abc", "", "   ", "-", "+", ".", "-.",
        ".5", "5.", "-0", "-0.0", "+0", "0", "00012.5", "1e5", "1E5", "1e+5", "1e-5", "1e", "1e+",
        "1ex", "1.5e3.2", "--1", "+-1", "- 1", "1 2", "0x1p3", "0X1P3", "-0x1p3", "0x", "0xg", "0xp3",
        "0x.8", "0x1.8p1", "00x5", "inf", "INF", "-inf", "+inf", "infinity", "-Infinity", "infi",
        "infin", "infini", "infinit", "infx", "nan", "NAN", "-nan", "nan(123)", "nan(", "nanx", "na",
        "1e400", "-1e400", "1e-400", "-1e-400", "4.9406564584124654e-324", "2.2250738585072014e-308",
        "2.2250738585072011e-308", "1.7976931348623157e308", "1.7976931348623159e308",
        "123456789012345678901234567890", "0.000000000000000000000000000001234",
        "9007199254740993", "9007199254740992", "1e22", "1e23", "1e-22", "1e-23",
        "12345678901234567890", "1234567890123456789", "0.1", "0.2", "0.3",
        "1e0000000000000000000000000001", "0e999999999", "1e-999999999", "1e999999999",
        "3.14159265358979323846264338327950288419716939937510",
        "00000000000000000000000012.50000000000000000000000000000001",
        "2.5\x01", "7,5", "1_000",
    };
    for (const char* f : forms) expect_same_real(f);
}

// The fixed seed repeats the same texts on each run. Up to 11 integer and 21 fraction digits go
// well past what a double holds, and when both counts are 0 the text may be just a sign or a
// point, which tests refusal too.
TEST(ParseReal, RandomDecimalsMatchSscanf) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 300000; ++i) {
        std::string s;
        if (rng() % 4 == 0) s += ' ';
        int sign = static_cast<int>(rng() % 3);
        if (sign == 1) s += '-';
        if (sign == 2) s += '+';
        int intd = static_cast<int>(rng() % 12), frac = static_cast<int>(rng() % 22);
        for (int k = 0; k < intd; ++k) s += static_cast<char>('0' + rng() % 10);
        if (rng() % 5) {
            s += '.';
            for (int k = 0; k < frac; ++k) s += static_cast<char>('0' + rng() % 10);
        }
        if (rng() % 4 == 0) {
            s += rng() % 2 ? 'e' : 'E';
            if (rng() % 2) s += rng() % 2 ? '-' : '+';
            // Exponents run from 0 to 399, so some texts overflow or underflow the range of
            // double.
            s += std::to_string(rng() % 400);
        }
        expect_same_real(s);
    }
}

TEST(ParseReal, RefusalLeavesTargetAlone) {
    double v = 42;
    EXPECT_FALSE(parse_real("abc", v));
    EXPECT_FALSE(parse_real("infi", v));
    EXPECT_FALSE(parse_real("0x", v));
    EXPECT_EQ(v, 42);
}

// The forms hold only values that fit a short, since sscanf leaves an out-of-range conversion
// undefined. "0x10" reads as 0, because a decimal conversion stops at the x.
TEST(ParseShort, MatchesSscanfInRange) {
    const char* forms[] = {"0", "  0", "10 word", "+5", "-5", "-32768", "32767", "007", "0x10",
                           "12abc", "\t-1", "- 1", "", " ", "+", "-", "--1", "a1"};
    for (const char* f : forms) {
        short want = 0;
        bool ok = std::sscanf(f, "%hd", &want) == 1;
        std::int16_t got = 0;
        EXPECT_EQ(parse_short(f, got), ok) << f;
        if (ok) {
            EXPECT_EQ(got, want) << f;
        }
    }
    // Steps of 7 from -32768 end at 32766, so the upper limit 32767 is covered by the forms above
    // instead.
    for (int v = -32768; v <= 32767; v += 7) {
        std::int16_t got;
        ASSERT_TRUE(parse_short(std::to_string(v), got));
        ASSERT_EQ(got, v);
    }
}

// With no defined sscanf result to compare against, refusal and an untouched target are stated
// outright.
TEST(ParseShort, OutOfRangeIsRefused) {
    for (const char* f : {"32768", "-32769", "99999", "100000000000000000000", "-000000000099999"}) {
        std::int16_t got = 3;
        EXPECT_FALSE(parse_short(f, got)) << f;
        EXPECT_EQ(got, 3);
    }
    std::int16_t got;
    // Range is judged by value, not by the number of digits: leading zeros do not make 12 too
    // long.
    EXPECT_TRUE(parse_short("0000000000000000000000000000000000012", got));
    EXPECT_EQ(got, 12);
}

void expect_same_g(double v) {
    ASSERT_EQ(by_format(v), by_printf(v)) << "bits of " << v;
}

// The values sit where %g changes form: 0.0001 stays fixed while 1e-5 takes an exponent, and
// 999999.5 rounds up to 1e+06.
TEST(FormatG, SpecialValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double v : {0.0, -0.0, inf, -inf, nan, -nan, 1.0, -1.0, 0.5, 100000.0, 999999.0, 999999.5,
                     9999995.0, 1e6, 1e-4, 1e-5, 0.0001, 0.00009999995, 123456.5, 1234565.0,
                     std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                     std::numeric_limits<double>::max(), 1e21, 1e-15, 9.999995e20, 1e15, 1e16})
        expect_same_g(v);
}

TEST(FormatG, PowersOfTenAndNeighbours) {
    for (int e = -320; e <= 308; ++e) {
        double v = std::pow(10.0, e);
        expect_same_g(v);
        expect_same_g(std::nextafter(v, 0.0));
        // Above 1e300 this target lies below v, so both nextafter calls then give the lower
        // neighbour.
        expect_same_g(std::nextafter(v, 1e300));
        expect_same_g(-v);
    }
}

TEST(FormatG, TiesAtTheSeventhDigit) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 400000; ++i) {
        // d.ddddd5 x 10^e: exact or near ties, where rounding must be exact.
        long m = static_cast<long>(rng() % 900000 + 100000) * 10 + 5;
        // With m = 1234565, e = 6 gives exactly 1234565, a true tie, while e = 0 gives 1.234565,
        // which a double only approximates. The neighbours checked below fall on either side of an
        // exact tie and must round apart.
        int e = static_cast<int>(rng() % 40) - 20;
        double v = static_cast<double>(m) * std::pow(10.0, e - 6);
        expect_same_g(v);
        expect_same_g(std::nextafter(v, 0.0));
        expect_same_g(std::nextafter(v, 1e300));
    }
}

TEST(FormatG, CadLikeDecimals) {
    std::mt19937_64 rng(3);
    for (int i = 0; i < 1000000; ++i) {
        // 6 to 10 significant digits with 1 to 5 integer digits, as drawings hold them.
        int sig = 6 + static_cast<int>(rng() % 5), intd = 1 + static_cast<int>(rng() % 5);
        std::uint64_t m = rng() % static_cast<std::uint64_t>(std::pow(10, sig));
        // With sig = 8 and intd = 3, m = 12345678 becomes 123.45678.
        double v = static_cast<double>(m) / std::pow(10.0, sig - intd);
        if (rng() % 10 < 3) v = -v;
        expect_same_g(v);
    }
}

// Raw bits reach subnormals, infinities and NaNs of both signs, but few values of everyday size.
TEST(FormatG, RandomBitPatterns) {
    std::mt19937_64 rng(5);
    for (int i = 0; i < 2000000; ++i) {
        std::uint64_t b = rng();
        double v;
        std::memcpy(&v, &b, sizeof v);
        expect_same_g(v);
    }
}

// A uniform exponent gives each decade from 1e-20 to 1e24 about 45,000 of the values, so fixed and
// exponent notation are both well covered.
TEST(FormatG, LogUniformMagnitudes) {
    std::mt19937_64 rng(13);
    std::uniform_real_distribution<double> exponent(-20.0, 24.0);
    for (int i = 0; i < 2000000; ++i) {
        double v = std::pow(10.0, exponent(rng));
        expect_same_g(rng() % 2 ? v : -v);
    }
}

TEST(FormatD, MatchesPrintf) {
    // The lowest int is written as a subtraction because 2147483648 does not fit a 32-bit int. Its
    // 11 characters and a NUL fit the 16-byte buffers.
    for (int v : {0, 1, -1, 9, 10, -10, 32767, -32768, 123456789, -2147483647 - 1}) {
        char buf[16], want[16];
        std::snprintf(want, sizeof want, "%d", v);
        EXPECT_EQ(std::string(buf, format_d(buf, v)), want);
    }
}

}  // namespace
}  // namespace dxf
