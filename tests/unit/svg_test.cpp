// Whole runs of --svg in memory on drawings too large for a golden case:
// polylines long enough to be written while they are read, a name of
// megabytes in a note, and copies of a block or hatch patterns that would
// fill any memory; and a shape taken back with the group it began.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/run.h"
#include "piece_source.h"
#include "picture/frontend.h"
#include "reports/svg.h"

namespace dxf {
namespace {

// A drawing written group by group.
struct Drawing {
    std::string text;
    Drawing& g(int code, const std::string& value) {
        text += std::to_string(code) + "\n" + value + "\n";
        return *this;
    }
    Drawing& g(int code, double value) { return g(code, std::to_string(value)); }
};

Result svg(const std::string& bytes) {
    TestOpener opener;
    opener.bytes = bytes;
    return run_args(opener, {"dxf", "--svg", "in"});
}

// The <path .../> elements of a document.
std::vector<std::string> paths(const std::string& svg) {
    std::vector<std::string> out;
    for (std::size_t at = 0; (at = svg.find("<path ", at)) != std::string::npos;) {
        std::size_t end = svg.find("/>\n", at);
        out.push_back(svg.substr(at, end - at));
        at = end;
    }
    return out;
}

// A POLYLINE of n vertices and what it needs: a plane one with bulges, a 3D
// one, or a polyface mesh of n vertices with a face for each.
std::string polyline(int flags, int n, double last_bulge = 0.0) {
    Drawing d;
    d.g(0, "POLYLINE").g(66, "1").g(70, std::to_string(flags));
    if (flags & 64) d.g(71, std::to_string(n)).g(72, std::to_string(n));
    for (int i = 0; i < n; ++i) {
        d.g(0, "VERTEX").g(10, 1.0 + i % 100).g(20, 1.0 + i / 100).g(30, 1.0 + i % 7);
        if (flags & 64) d.g(70, "192");
        else d.g(42, i + 1 == n ? last_bulge : i % 3 == 0 ? 0.25 : 0.0);
    }
    if (flags & 64) {
        for (int i = 0; i < n; ++i) {
            d.g(0, "VERTEX").g(70, "128").g(71, std::to_string(i % n + 1));
            d.g(72, std::to_string(-((i + 1) % n + 1))).g(73, std::to_string((i + 2) % n + 1));
        }
    }
    d.g(0, "SEQEND");
    return d.text;
}

std::string in_entities(const std::string& entities) {
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

std::string in_block(const std::string& entities) {
    return "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nP\n10\n0\n20\n0\n" + entities +
           "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nP\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
}

TEST(Svg, LongPolylinesDrawnAsTheyAreReadAsInABlock) {
    // Long enough to be written in several pieces while they are read.
    for (int flags : {1, 0, 8, 9, 64}) {
        SCOPED_TRACE(flags);
        std::string p = polyline(flags, 9000);
        Result top = svg(in_entities(p)), block = svg(in_block(p));
        ASSERT_EQ(top.status, 0) << top.err;
        ASSERT_EQ(block.status, 0) << block.err;
        std::vector<std::string> a = paths(top.out), b = paths(block.out);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a, b);
        EXPECT_GT(a[0].size(), 9000u * 6);
    }
}

TEST(Svg, LongPolylineThatOverflowsAtItsEndIsNotDrawnAtAll) {
    std::string line = "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n";
    for (const std::string& drawing : {in_entities(polyline(1, 9000, 1e200) + line), in_block(polyline(1, 9000, 1e200) + line)}) {
        Result r = svg(drawing);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(paths(r.out), std::vector<std::string>{"<path d=\"M0 0L1 -1\" vector-effect=\"non-scaling-stroke\""});
        EXPECT_NE(r.out.find("<!-- 1 entity not drawn: its geometry is past what a double holds -->\n"),
                  std::string::npos);
    }
}

TEST(Svg, AShapeTakenBackTakesTheGroupItBeganBack) {
    // Between two lines on A, a polyline on B whose bulge overflows: the
    // lines are one run on A, in one group.
    std::string line = "0\nLINE\n8\nA\n10\n0\n20\n0\n11\n1\n21\n1\n";
    std::string bad = "0\nLWPOLYLINE\n8\nB\n90\n2\n10\n0\n20\n0\n42\n1e154\n10\n10\n20\n0\n";
    Result r = svg(in_entities(line + bad + line));
    ASSERT_EQ(r.status, 0) << r.err;
    std::size_t body = r.out.find("<g ");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(r.out.substr(body),
              "<g data-layer=\"A\" color=\"#000000\" stroke=\"currentColor\">\n"
              "<path d=\"M0 0L1 -1\" vector-effect=\"non-scaling-stroke\"/>\n"
              "<path d=\"M0 0L1 -1\" vector-effect=\"non-scaling-stroke\"/>\n"
              "</g>\n"
              "<!-- 1 entity not drawn: its geometry is past what a double holds -->\n"
              "</svg>\n");
}

TEST(Svg, NoteOfAMissingBlockOfMegabytesOfDashes) {
    // Each "--" of the name, which a comment may not hold, is written "-\x2D".
    std::string name(5'000'001, '-'), shown;
    for (int i = 0; i < 2'500'000; ++i) shown += "-\\x2D";
    shown += '-';
    Result r = svg(in_entities("0\nINSERT\n2\n" + name + "\n"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("<!-- block \"" + shown + "\" not drawn: the drawing has no such block -->\n"),
              std::string::npos);
}

TEST(Svg, CopiesOfABlockDrawNoMoreThanTheBudget) {
    // 2^22 copies of 20 KB of text would be 80 GB of document.
    std::string block = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nT\n10\n0\n20\n0\n0\nTEXT\n40\n1\n1\n" +
                        std::string(20000, 'x') + "\n0\nENDBLK\n0\nENDSEC\n";
    Result r = svg(block + in_entities("0\nINSERT\n2\nT\n70\n2048\n71\n2048\n44\n1\n45\n1\n"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(r.out.size(), modern::SvgReport::kBlockBudget / 2);
    EXPECT_LT(r.out.size(), modern::SvgReport::kBlockBudget + 64 * 1024);
    EXPECT_NE(r.out.find("<!-- block \"T\" not drawn: blocks have spent the picture's budget of 128 MiB -->\n"),
              std::string::npos);
}

TEST(Svg, HatchPatternsDrawNoMoreThanTheirBudget) {
    // 500 hatches of nearly 20000 lines each, 320 KB of document apiece,
    // would be 160 MB.
    std::string hatch = "0\nHATCH\n70\n0\n91\n1\n92\n3\n73\n1\n93\n4\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n"
                        "19990\n10\n0\n20\n19990\n97\n0\n78\n1\n53\n0\n43\n0\n44\n0\n45\n0\n46\n1\n79\n0\n";
    std::string hatches;
    for (int i = 0; i < 500; ++i) hatches += hatch;
    Result r = svg(in_entities(hatches));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(r.out.size(), picture::Frontend::kPatternBudget);
    EXPECT_LT(r.out.size(), picture::Frontend::kPatternBudget + 1024 * 1024);
    EXPECT_NE(r.out.find(" hatches drawn solid: hatch patterns have spent the picture's budget of 128 MiB -->\n"),
              std::string::npos);
}

}  // namespace
}  // namespace dxf
