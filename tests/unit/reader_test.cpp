// The group reader's contract, for both forms: what each call returns and
// what it leaves in the current group and in errored.
#include <gtest/gtest.h>

#include <string>

#include "groups/classic/reader.h"
#include "piece_source.h"

namespace dxf {
namespace {

using namespace std::string_literals;

struct Fixture {
    Fixture(std::string bytes, bool binary, std::size_t chunk = 1 << 20)
        : src(std::move(bytes), chunk), err(err_sink), r(err) {
        r.binary = binary;
        r.in.start(&src, !binary);
    }
    PieceSource src;
    StringSink err_sink;
    Stream err;
    Reader r;
    std::string errors() {
        err.flush();
        return err_sink.data;
    }
};

TEST(AsciiReader, OutcomeTable) {
    {
        Fixture f("  0\nSECTION\n", false);
        EXPECT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(f.r.g.gcode, 0);
        EXPECT_STREQ(f.r.g.gtext, "SECTION");
        EXPECT_EQ(ingroup(f.r), 0);  // end of input before the code line
        EXPECT_FALSE(f.r.errored);
    }
    {
        Fixture f(" 10\n1.5\n 20\nabc\n", false);
        EXPECT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(ingroup(f.r), 0);  // value does not convert
        EXPECT_TRUE(f.r.errored);
        EXPECT_EQ(f.r.g.gcode, 20);
        EXPECT_EQ(f.r.g.greal, 1.5);
    }
    {
        Fixture f("  8\nWALLS\nxyz\n1\n", false);
        EXPECT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(ingroup(f.r), 0);  // code line without a number
        EXPECT_TRUE(f.r.errored);
        EXPECT_EQ(f.r.g.gcode, 8);
    }
    {
        Fixture f(" -3\nvalue\n", false);
        EXPECT_EQ(ingroup(f.r), 0);
        EXPECT_EQ(f.r.g.gcode, -3);
        ASSERT_TRUE(getline(f.r));  // the value line was not read
        EXPECT_EQ(f.r.last, "value");
    }
    {
        Fixture f(" 10\n", false);
        EXPECT_EQ(ingroup(f.r), 0);  // end of input after the code line
        EXPECT_TRUE(f.r.errored);
        EXPECT_EQ(f.r.g.gcode, 10);
    }
    {
        Fixture f(" 70\n  -7 flags\n 62\n40000\n", false);
        EXPECT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(f.r.g.gint, -7);
        EXPECT_EQ(ingroup(f.r), 0);
        EXPECT_EQ(f.r.g.gcode, 62);
        EXPECT_EQ(f.r.g.gint, -7);
    }
    {
        Fixture f("999\nMade by hand\n  8\nL\n", false);
        f.r.g.greal = 2.5;
        EXPECT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(f.r.g.gcode, 999);
        EXPECT_EQ(f.r.g.gtext_len, 0u);
        EXPECT_EQ(f.r.g.greal, 2.5);
        EXPECT_EQ(f.errors(), "Made by hand");
    }
    {
        Fixture f("100\nAcDbLine\n  0\nLINE\n", false);
        EXPECT_EQ(ingroup(f.r), 0);
        EXPECT_EQ(f.r.g.gcode, 100);
        ASSERT_TRUE(getline(f.r));  // the value line was consumed
        EXPECT_EQ(f.r.last, "  0");
    }
}

TEST(AsciiReader, LinesOfAnyLengthAcrossBlocks) {
    // Longer than a block, so the line is gathered from several reads.
    std::string big(Input::kBlock * 2 + 17, 'x');
    std::string text = "  1\n" + big + "\n999\n" + big + "\n 10\n" + std::string(Input::kBlock, ' ') + "2.5\n";
    Fixture f(text, false);
    ASSERT_EQ(ingroup(f.r), 1);
    EXPECT_EQ(std::string(f.r.g.gtext), big.substr(0, 199));
    ASSERT_EQ(ingroup(f.r), 1);
    EXPECT_EQ(f.r.last, big);
    ASSERT_EQ(ingroup(f.r), 1);
    EXPECT_EQ(f.r.g.greal, 2.5);
    EXPECT_EQ(f.errors(), big);
}

TEST(AsciiReader, CommentTextSurvivesTheEndOfInput) {
    // The dump of a comment shows the last line read, also after the read
    // that found the end of the input replaced the block.
    Fixture f("999\nkept text\n", false, 3);
    ASSERT_EQ(ingroup(f.r), 1);
    EXPECT_EQ(ingroup(f.r), 0);
    dxferr(f.r);
    EXPECT_EQ(f.errors(), "kept text\nError in DXF file!\n\ngcode = 999: kept text");
}

TEST(AsciiReader, TextModeTranslation) {
    // Carriage returns vanish wherever they stand; the first Ctrl-Z ends the input.
    for (std::size_t chunk : {1u, 2u, 5u, 1u << 20}) {
        Fixture f("\r  0\r\nSEC\rTION\r\r\n  0\nA\x1a\n  0\nB\n"s, false, chunk);
        ASSERT_EQ(ingroup(f.r), 1);
        EXPECT_STREQ(f.r.g.gtext, "SECTION");
        ASSERT_EQ(ingroup(f.r), 1);  // the interrupted line is the last one
        EXPECT_STREQ(f.r.g.gtext, "A");
        EXPECT_EQ(ingroup(f.r), 0);
        EXPECT_FALSE(f.r.errored);
    }
}

TEST(AsciiReader, NulEndsTheText) {
    Fixture f("  0\nLI\0NE\n\0 10\n"s, false);
    ASSERT_EQ(ingroup(f.r), 1);
    EXPECT_STREQ(f.r.g.gtext, "LI");
    EXPECT_EQ(ingroup(f.r), 0);  // a line that starts with NUL is empty
    EXPECT_TRUE(f.r.errored);
}

TEST(BinaryReader, Records) {
    {
        Fixture f("\0LINE\0"s, true);
        ASSERT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(f.r.g.gcode, 0);
        EXPECT_STREQ(f.r.g.gtext, "LINE");
        EXPECT_EQ(ingroup(f.r), 0);
        EXPECT_FALSE(f.r.errored);
    }
    {
        Fixture f("\x0a\0\0\0\0\0\0\xf0\x3f\xd2\0\0\0\0\0\0\x04\xc0"s, true);
        ASSERT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(f.r.g.gcode, 10);
        EXPECT_EQ(f.r.g.greal, 1.0);
        ASSERT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(f.r.g.gcode, 210);
        EXPECT_EQ(f.r.g.greal, -2.5);
    }
    {
        Fixture f("\x46\x01\x00\x46\xff\xff\x01\x00"s, true);
        ASSERT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(f.r.g.gint, 1);
        ASSERT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(f.r.g.gint, -1);
        ASSERT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(f.r.g.gcode, 1);
        EXPECT_EQ(f.r.g.gtext_len, 0u);
    }
    {
        // 0x0D and 0x1A inside a value are data.
        Fixture f("\x0a\x0d\x1a\x0d\x1a\x0d\x1a\x0d\x3f"s, true);
        ASSERT_EQ(ingroup(f.r), 1);
        std::uint64_t want = 0x3f0d1a0d1a0d1a0dULL;
        double d;
        std::memcpy(&d, &want, 8);
        EXPECT_EQ(f.r.g.greal, d);
    }
    for (const char* code : {"\x50", "\xff", "\xd1", "\xf0"}) {
        Fixture f(std::string(code) + "\x01\0"s, true);
        EXPECT_EQ(ingroup(f.r), 0);
        EXPECT_TRUE(f.r.errored);
        EXPECT_EQ(f.r.g.gcode, static_cast<unsigned char>(code[0]));
        EXPECT_EQ(f.r.in.end - f.r.in.cur, 2);  // nothing after the code byte was read
    }
}

TEST(BinaryReader, ValuesCutShortAreMalformed) {
    {
        Fixture f("\x0a\0\0\0\0\0\0\xf0\x3f\x0a\x01\x02\x03"s, true);
        ASSERT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(ingroup(f.r), 0);
        EXPECT_TRUE(f.r.errored);
        EXPECT_EQ(f.r.g.greal, 1.0);
    }
    {
        Fixture f("\x46\x05\x00\x47\x01"s, true);
        ASSERT_EQ(ingroup(f.r), 1);
        EXPECT_EQ(ingroup(f.r), 0);
        EXPECT_EQ(f.r.g.gcode, 71);
        EXPECT_EQ(f.r.g.gint, 5);
    }
    {
        Fixture f("\x01no end"s, true);
        EXPECT_EQ(ingroup(f.r), 0);
        EXPECT_TRUE(f.r.errored);
        EXPECT_STREQ(f.r.g.gtext, "no end");
    }
}

TEST(BinaryReader, LongStringsKeep199Characters) {
    for (std::size_t len : {199u, 200u, 201u, 5000u}) {
        for (std::size_t chunk : {7u, 1u << 20}) {
            std::string s(len, 'q');
            Fixture f("\x01"s + s + "\0\x08L\0"s, true, chunk);
            ASSERT_EQ(ingroup(f.r), 1) << len;
            EXPECT_EQ(f.r.g.gtext_len, std::min<std::size_t>(len, 199));
            ASSERT_EQ(ingroup(f.r), 1);  // the next record starts right after the NUL
            EXPECT_EQ(f.r.g.gcode, 8);
            EXPECT_STREQ(f.r.g.gtext, "L");
        }
    }
}

TEST(BinaryReader, CutAtEveryByte) {
    // A valid stream cut anywhere: every call keeps the contract, and the
    // groups before the cut read as they do uncut.
    const std::string whole = "\0LINE\0\x08WALLS\0\x0a\0\0\0\0\0\0\xf0\x3f\x46\x01\x00\xd2\0\0\0\0\0\0\x04\xc0"s;
    const int ends[] = {6, 13, 22, 25, 34};  // where each record ends
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        Fixture f(whole.substr(0, cut), true, 3);
        int whole_records = 0;
        for (int e : ends) whole_records += e <= static_cast<int>(cut);
        for (int i = 0; i < whole_records; ++i) ASSERT_EQ(ingroup(f.r), 1) << cut;
        EXPECT_EQ(ingroup(f.r), 0);
        int last_end = whole_records ? ends[whole_records - 1] : 0;
        bool at_boundary = static_cast<int>(cut) == last_end;
        EXPECT_EQ(f.r.errored, !at_boundary) << cut;
    }
}

TEST(GroupDump, Forms) {
    struct Case {
        std::int16_t gcode;
        const char* want;
    };
    const Case cases[] = {
        {0, "\ngcode =  0: ENDSEC"},         {10, "\ngcode = 10:    1.5000"},
        {220, "\ngcode = 220:    1.5000"},    {70, "\ngcode = 70: -4"},
        {100, "\ngcode = 100: Unknown type"}, {-3, "\ngcode = -3: ENDSEC"},
        {240, "\ngcode = 240: Unknown type"}, {79, "\ngcode = 79: -4"},
    };
    for (const Case& c : cases) {
        Fixture f("", false);
        std::memcpy(f.r.g.gtext, "ENDSEC", 7);
        f.r.g.gtext_len = 6;
        f.r.g.greal = 1.5;
        f.r.g.gint = -4;
        f.r.g.gcode = c.gcode;
        dumpgroup(f.r);
        EXPECT_EQ(f.errors(), c.want);
    }
}

TEST(GroupDump, ErrTwiceWritesTwice) {
    Fixture f("", false);
    dxferr(f.r);
    dxferr(f.r);
    EXPECT_TRUE(f.r.errored);
    EXPECT_EQ(f.errors(), "\nError in DXF file!\n\ngcode =  0: \nError in DXF file!\n\ngcode =  0: ");
}

}  // namespace
}  // namespace dxf
