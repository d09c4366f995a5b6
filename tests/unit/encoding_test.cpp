// How values are encoded for the JSON output: strings decoded to UTF-8
// (code pages, UTF-8 repaired, \U+XXXX escapes), and numbers in their
// shortest form, as the library's own conversion writes them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "io/encoding.h"
#include "reports/json.h"

namespace dxf {
namespace {

const std::string kFFFD = "\xEF\xBF\xBD";

std::string decoded(std::string_view acadver, std::string_view codepage, std::string_view s) {
    TextDecoder dec;
    dec.reset(acadver, codepage);
    std::string out;
    dec.decode(s, out);
    return out;
}

TEST(Encoding, CodePageNames) {
    struct Case {
        const char* name;
        const char* iconv;
    } cases[] = {
        {"ANSI_1252", "CP1252"}, {"ansi_1250", "CP1250"}, {"ANSI_1258", "CP1258"}, {"ANSI_874", "CP874"},
        {"ANSI_932", "CP932"},   {"ANSI_936", "CP936"},   {"ANSI_949", "CP949"},   {"ANSI_950", "CP950"},
        {"DOS850", "CP850"},     {"dos437", "CP437"},     {"DOS932", "CP932"},     {"ISO8859-2", "ISO-8859-2"},
        {"MACINTOSH", "MACINTOSH"}, {"KSC5601", "CP949"}, {"ANSI_", ""},          {"ANSI_12x", ""},
        {"UTF8", ""},            {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(iconv_name(c.name), c.iconv) << c.name;
}

TEST(Encoding, WhichVersionsHoldUtf8) {
    for (const char* v : {"AC1021", "AC1024", "AC1027", "AC1032"}) EXPECT_TRUE(holds_utf8(v)) << v;
    for (const char* v : {"AC1009", "AC1015", "AC1018", "", "AC", "1021", "ACxxxx"}) EXPECT_FALSE(holds_utf8(v)) << v;
}

// The code page a drawing is decoded with: UTF-8 from AC1021 on, else its
// $DWGCODEPAGE, else (none, unknown or not convertible) ANSI_1252.
TEST(Encoding, CharsetOfADrawing) {
    struct Case {
        const char *acadver, *codepage, *charset;
    } cases[] = {
        {"AC1015", "ANSI_1251", "CP1251"}, {"AC1015", "", "CP1252"},      {"", "", "CP1252"},
        {"AC1009", "DOS866", "CP866"},     {"AC1015", "KLINGON", "CP1252"}, {"AC1027", "ANSI_1251", ""},
    };
    for (const Case& c : cases) {
        TextDecoder dec;
        dec.reset(c.acadver, c.codepage);
        EXPECT_EQ(dec.charset(), c.charset) << c.acadver << " " << c.codepage;
    }
}

// A code page read as ANSI_1252 when its converter is tried: one this
// system has no converter for, and one whose bytes below 0x80 are not
// ASCII (EBCDIC; the C library's JOHAB and DOS864 differ in '\\' and '%'),
// so that a string reads alike whether or not it holds a byte above 0x7F.
TEST(Encoding, CodePagesThatGiveWayToAnsi1252) {
    for (const char* codepage : {"ANSI_99999", "ANSI_037", "DOS500", "ANSI_1047", "JOHAB", "DOS864"}) {
        TextDecoder dec;
        dec.reset("AC1015", codepage);
        std::string plain, mixed;
        dec.decode("ABC 100% \\U+00E9", plain);
        dec.decode("ABC 100% \\U+00E9 \xC1", mixed);
        EXPECT_EQ(plain, "ABC 100% \xC3\xA9") << codepage;
        EXPECT_EQ(mixed, "ABC 100% \xC3\xA9 \xC3\x81") << codepage;
        EXPECT_EQ(dec.charset(), "CP1252") << codepage;
    }
}

TEST(Encoding, CodePages) {
    struct Case {
        const char* codepage;
        std::string in, out;
    } cases[] = {
        {"ANSI_1252", "caf\xE9 \x80 \xC4\xD6\xDC\xDF", "caf\xC3\xA9 \xE2\x82\xAC \xC3\x84\xC3\x96\xC3\x9C\xC3\x9F"},
        {"ANSI_1252", "a\x81z\x8D", "a" + kFFFD + "z" + kFFFD},  // bytes CP1252 leaves undefined
        {"ANSI_1250", "\x8A\xE8", "\xC5\xA0\xC4\x8D"},
        {"ANSI_1251", "\xCC\xEE\xF1\xEA\xE2\xE0", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0"},
        {"DOS850", "\x82\x9C", "\xC3\xA9\xC2\xA3"},
        {"ANSI_932", "\x93\xFA\x96\x7B", "\xE6\x97\xA5\xE6\x9C\xAC"},
        // A second byte of 0x5C is no backslash, and starts no escape.
        {"ANSI_932", "\x95\x5CU+0041", "\xE8\xA1\xA8U+0041"},
        {"ANSI_932", "ab\x82", "ab" + kFFFD},      // a lead byte at the end
        {"ANSI_932", "\x82\x20x", kFFFD + " x"},   // a lead byte without its second byte
        {"ANSI_936", "\xD6\xD0", "\xE4\xB8\xAD"},
        {"ANSI_949", "\xC7\xD1", "\xED\x95\x9C"},
        {"ANSI_950", "\xA4\xA4", "\xE4\xB8\xAD"},
        {"ANSI_874", "\xA1", "\xE0\xB8\x81"},
        {"DOS866", "\x8E", "\xD0\x9E"},
        {"ISO8859-2", "\xA9", "\xC5\xA0"},
        {"MACINTOSH", "\x8E", "\xC3\xA9"},
        {"BIG5", "\xA4\xA4", "\xE4\xB8\xAD"},
        {"GB2312", "\xD6\xD0", "\xE4\xB8\xAD"},
        {"KSC5601", "\xC7\xD1", "\xED\x95\x9C"},
    };
    for (const Case& c : cases) EXPECT_EQ(decoded("AC1015", c.codepage, c.in), c.out) << c.codepage << " " << c.in;
}

// A converter that holds a character back (for a combining mark that may
// follow) gives it before the next string and before a replacement.
TEST(Encoding, HeldBackCharacters) {
    TextDecoder dec;
    dec.reset("AC1015", "ANSI_1258");
    std::string a, b;
    dec.decode("a\xEC", a);  // a and a combining acute
    dec.decode("b", b);
    EXPECT_EQ(a, "\xC3\xA1");
    EXPECT_EQ(b, "b");
    std::string c;
    dec.decode("a\x81z", c);  // 0x81 is not defined: the a comes first
    EXPECT_EQ(c, "a" + kFFFD + "z");
}

TEST(Encoding, Utf8Repaired) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"a\xFFz", "a" + kFFFD + "z"},
        {"\xC0\xAF", kFFFD + kFFFD},            // overlong: no lead byte
        {"\xE0\x80\xAF", kFFFD + kFFFD + kFFFD},  // overlong three-byte form
        {"\xED\xA0\x80", kFFFD + kFFFD + kFFFD},  // a surrogate
        {"\xF4\x90\x80\x80", kFFFD + kFFFD + kFFFD + kFFFD},  // past U+10FFFF
        {"\xE2\x82z", kFFFD + "z"},               // cut short: one replacement
        {"\xF0\x9F\x98", kFFFD},                  // cut short by the end
        {"\x80\xBF", kFFFD + kFFFD},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decoded("AC1027", "ANSI_1252", c.in), c.out) << c.in;
        std::string direct;
        append_valid_utf8(c.in, direct);
        EXPECT_EQ(direct, c.out);
    }
}

TEST(Encoding, UnicodeEscapes) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"\\U+00E9", "\xC3\xA9"},
        {"x\\U+00e9y\\U+20AC", "x\xC3\xA9y\xE2\x82\xAC"},
        {"\\U+0041\\U+0042", "AB"},
        {"\\U+D83D\\U+DE00", "\xF0\x9F\x98\x80"},  // a surrogate pair
        {"\\U+D83Dx", kFFFD + "x"},              // a lone high surrogate
        {"\\U+DE00", kFFFD},
        {"\\U+12", "\\U+12"},                    // too short: as it is
        {"\\U+12G4", "\\U+12G4"},
        {"\\u+00E9", "\\u+00E9"},                // only an upper-case U
        {"\\U00E9", "\\U00E9"},
        {"\\\\U+0041", "\\A"},
        {"\\U+0000", std::string("\0", 1)},
        {"end\\", "end\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(decoded("AC1015", "ANSI_1252", c.in), c.out) << c.in;
    // After the code page: the escape in an old drawing, with bytes around it.
    EXPECT_EQ(decoded("AC1015", "ANSI_1252", "\xE9\\U+00E9"), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(decoded("AC1032", "", "\xC3\xA9\\U+00E9\xFF"), "\xC3\xA9\xC3\xA9" + kFFFD);
}

// A long text decoded in parts, cut anywhere (inside a character, an
// escape or a surrogate pair, between the pieces), gives what the pieces
// joined give, in every kind of drawing: UTF-8, single-byte and double-byte
// code pages, a converter that holds characters back (1258), and one that
// does not map ASCII to itself (JOHAB, whose 0x5C is the won sign).
TEST(Encoding, InPartsAsWhole) {
    const char* kinds[][2] = {{"AC1027", ""},          {"AC1015", "ANSI_1252"}, {"AC1015", "ANSI_932"},
                              {"AC1015", "ANSI_1258"}, {"AC1015", "JOHAB"},     {"AC1015", "ANSI_949"}};
    const std::vector<std::string> ascii = {"a", " ", "\\", "\\U+00E9", "\\U+D83D", "\\U+DE00", "\\U+12", "U+", "\\P", "~"};
    std::vector<std::string> mixed = ascii;
    for (const char* f : {"\xE9", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xE2\x82", "\xFF", "\x93\xFA", "\x82", "\xEC", "\x80"})
        mixed.push_back(f);
    std::mt19937 rng(7);
    for (const auto& kind : kinds) {
        for (int n = 0; n < 300; ++n) {
            const std::vector<std::string>& alphabet = n % 3 ? mixed : ascii;
            std::string text;
            for (int k = static_cast<int>(rng() % 60); k >= 0; --k) text += alphabet[rng() % alphabet.size()];
            std::size_t split = rng() % (text.size() + 1);
            std::string_view a = std::string_view(text).substr(0, split), c = std::string_view(text).substr(split);
            TextDecoder whole;
            whole.reset(kind[0], kind[1]);
            std::string expected;
            whole.decode(text, expected);
            for (std::size_t step : {1, 2, 3, 5, 7, 13, 14, 15, 64}) {
                TextDecoder dec;
                dec.reset(kind[0], kind[1]);
                dec.begin_parts({a, c});
                std::string got;
                std::size_t left = text.size();
                for (std::string_view piece : {a, c}) {
                    for (std::size_t at = 0; at < piece.size(); at += step) {
                        std::string_view cut = piece.substr(at, step);
                        left -= cut.size();
                        dec.part(cut, left == 0, got);
                    }
                }
                ASSERT_EQ(got, expected) << kind[1] << " step " << step << " split " << split << ": " << text;
            }
        }
    }
}

std::string shortest(double v) {
    char buf[64];
    char* end = modern::format_shortest(buf, v);
    return std::string(buf, end);
}

std::string library(double v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

TEST(ShortestNumbers, Examples) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {0.0, "0"},        {-0.0, "-0"},         {1.0, "1"},           {-2.5, "-2.5"},
        {0.1, "0.1"},      {0.30000000000000004, "0.30000000000000004"}, {1e-4, "1e-04"},
        {0.001, "0.001"},  {100000.0, "1e+05"},  {10000.0, "10000"},   {1500000.0, "1500000"},
        {6000.0, "6000"},  {1234.5678, "1234.5678"}, {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e+308"},
        {2.2250738585072014e-308, "2.2250738585072014e-308"}, {123456789012345.0, "123456789012345"},
        {1e15, "1e+15"},   {1e-7, "1e-07"},      {1.25e-7, "1.25e-07"}, {0.4142135623730951, "0.4142135623730951"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortest(c.v), c.text);
        EXPECT_EQ(library(c.v), c.text);
    }
}

// The fast road against the library: numbers as drawings write them (a few
// to 17 significant digits, every decade of the fast road and past it),
// and doubles of random bits.
TEST(ShortestNumbers, AsTheLibraryWritesThem) {
    std::mt19937_64 rng(12345);
    char text[64];
    for (int i = 0; i < 1000000; ++i) {
        double v;
        if (i % 4 == 3) {
            std::uint64_t bits = rng();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v)) continue;
        } else {
            int digits = 1 + static_cast<int>(rng() % 17);
            int exponent = static_cast<int>(rng() % 40) - 20;
            std::uint64_t mantissa = rng() % 100000000000000000ULL;
            std::snprintf(text, sizeof text, "%s%llu.e%d", rng() & 1 ? "-" : "",
                          static_cast<unsigned long long>(mantissa % static_cast<std::uint64_t>(std::pow(10, digits))),
                          exponent);
            v = std::strtod(text, nullptr);
        }
        ASSERT_EQ(shortest(v), library(v)) << text;
    }
}

}  // namespace
}  // namespace dxf
