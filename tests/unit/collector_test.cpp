// The entity collector seen through the record: what no report prints (the
// string slots, the reset of slots, the cut of long strings).
#include <gtest/gtest.h>

#include <string>

#include "entities/classic/collector.h"
#include "piece_source.h"

namespace dxf {
namespace {

struct Fixture {
    explicit Fixture(std::string text) : src(std::move(text)), err(sink), r(err) {
        r.in.start(&src, true);
        EXPECT_EQ(ingroup(r), 1);  // the first code 0 group, as the look-ahead read leaves it
    }
    PieceSource src;
    StringSink sink;
    Stream err;
    Reader r;
    Collector c;
};

TEST(Collector, StringSlotsAreCutAndReset) {
    std::string hundred(100, 'w');
    Fixture f("  0\nTEXT\n  1\n" + hundred + "\n  8\nFIRST\n  8\nSECOND\n 62\n5\n 39\n2\n  0\nPOINT\n  0\nENDSEC\n");
    ASSERT_EQ(inent(f.r, f.c), 1);
    const Entity& e = f.c.rec;
    EXPECT_STREQ(e.ename, "TEXT");
    EXPECT_EQ(std::string(e.tgroup[1]), hundred.substr(0, 79));
    EXPECT_STREQ(e.tgroup[8], "SECOND");  // the later group wins
    EXPECT_EQ(e.igroup[62], 5);
    EXPECT_EQ(e.rgroup[41], 1.0);  // the TEXT defaults
    ASSERT_EQ(inent(f.r, f.c), 1);
    EXPECT_STREQ(e.ename, "POINT");
    EXPECT_STREQ(e.tgroup[1], "");  // string slots, colour and thickness reset
    EXPECT_STREQ(e.tgroup[8], "");
    EXPECT_EQ(e.igroup[62], 0);
    EXPECT_EQ(e.rgroup[39], 0.0);
    EXPECT_EQ(e.rgroup[41], 1.0);  // every other slot persists
    EXPECT_EQ(inent(f.r, f.c), 0);  // ENDSEC
    EXPECT_FALSE(f.r.errored);
}

TEST(Collector, WidthsGoFromPolylineToVertices) {
    Fixture f("  0\nPOLYLINE\n 40\n0.5\n 41\n0.25\n  0\nVERTEX\n  0\nVERTEX\n 40\n2\n  0\nSEQEND\n  0\nVERTEX\n"
              "  0\nPOLYLINE\n  0\nVERTEX\n  0\nENDSEC\n");
    const Entity& e = f.c.rec;
    struct Want {
        const char* name;
        double w40, w41;
    };
    for (Want w : {Want{"POLYLINE", 0.5, 0.25}, Want{"VERTEX", 0.5, 0.25}, Want{"VERTEX", 2, 0.25},
                   Want{"SEQEND", 2, 0.25}, Want{"VERTEX", 0.5, 0.25}, Want{"POLYLINE", 0, 0}, Want{"VERTEX", 0, 0}}) {
        ASSERT_EQ(inent(f.r, f.c), 1);
        EXPECT_STREQ(e.ename, w.name);
        EXPECT_EQ(e.rgroup[40], w.w40) << w.name;
        EXPECT_EQ(e.rgroup[41], w.w41) << w.name;
    }
}

TEST(Collector, ReadFailureInsideAnEntity) {
    // One report of the failure; the entity is still returned with what was
    // read, and a POLYLINE still hands on its widths.
    Fixture f("  0\nPOLYLINE\n 40\n3\n 41\nnot a number\n");
    ASSERT_EQ(inent(f.r, f.c), 1);
    EXPECT_TRUE(f.r.errored);
    EXPECT_EQ(f.c.plsw, 3.0);
    f.err.flush();
    EXPECT_EQ(f.sink.data, "\nError in DXF file!\n\ngcode = 41:    3.0000");
}

}  // namespace
}  // namespace dxf
