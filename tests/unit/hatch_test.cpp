// A hatch's pattern lines over a box, counted against their limit before
// any is drawn; the budget of all patterns, and a spline edge drawn along
// its curve, through the frontend with a recording backend.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "driver/modern.h"
#include "io/stream.h"
#include "piece_source.h"
#include "picture/frontend.h"
#include "picture/hatch.h"
#include "recorder.h"
#include "recording_backend.h"

namespace dxf::picture {
namespace {

struct Lines {
    std::vector<Op> ops;
    std::vector<double> num;
    PatternFill fill = PatternFill::drawn;
};

Lines over(geometry::Extents box, std::vector<PatternLine> lines) {
    Lines out;
    out.fill = pattern_lines(box, lines, out.ops, out.num);
    return out;
}

geometry::Extents box(double x0, double y0, double x1, double y1) {
    geometry::Extents e;
    e.add(Vec2{x0, y0});
    e.add(Vec2{x1, y1});
    return e;
}

TEST(HatchPattern, AsManyDashesAsTheLimitAreDrawnAndOneMoreIsDense) {
    // Horizontal lines 1 apart from y = 0: a box up to y = N - 1 is crossed
    // by N of them, its edges included.
    constexpr double kN = static_cast<double>(kMaxPatternDashes);
    PatternLine l{{0, 0}, {1, 0}, {0, 1}, {}};
    Lines at = over(box(0, 0, 1, kN - 1), {l});
    EXPECT_EQ(at.fill, PatternFill::drawn);
    EXPECT_EQ(at.ops.size(), 2 * kMaxPatternDashes);
    EXPECT_EQ(over(box(0, 0, 1, kN), {l}).fill, PatternFill::dense);
    // Dashes count one each, dots too, gaps not: a line 1 long crossed by
    // periods of 1 (a dash, a gap, a dot, a gap) has two periods in the box
    // (its ends included) and four dashes.
    const double dashes[] = {0.25, -0.25, 0.0, -0.5};
    PatternLine dashed{{0, 0}, {1, 0}, {0, 1}, dashes};
    Lines one = over(box(0, 0, 1, 0), {dashed});
    EXPECT_EQ(one.ops.size(), 8u);
    // Two such families are counted together.
    Lines half = over(box(0, 0, 1, kN / 2 - 1), {l, l});
    EXPECT_EQ(half.fill, PatternFill::drawn);
    EXPECT_EQ(over(box(0, 0, 1, kN / 2), {l, l}).fill, PatternFill::dense);
}

TEST(HatchPattern, HostileNumbersEndInBoundedTime) {
    const double tiny[] = {1e-300, -1e-300};
    const double gaps[] = {-1.0};
    EXPECT_EQ(over(box(0, 0, 1, 1), {{{0, 0}, {1, 0}, {0, 1e-300}, {}}}).fill, PatternFill::dense);
    EXPECT_EQ(over(box(0, 0, 1, 1), {{{0, 0}, {1, 0}, {0, 1}, tiny}}).fill, PatternFill::dense);
    EXPECT_EQ(over(box(0, 0, 1, 1), {{{0, 0}, {1, 0}, {1, 0}, {}}}).fill, PatternFill::dense);
    // Nothing that draws: gaps alone, a direction of no length.
    Lines none = over(box(0, 0, 1, 1), {{{0, 0}, {1, 0}, {0, 1}, gaps}, {{0, 0}, {0, 0}, {0, 1}, {}}});
    EXPECT_EQ(none.fill, PatternFill::drawn);
    EXPECT_TRUE(none.ops.empty());
    // Past 2^53 a line's number no longer counts up by one; the lines
    // still land in the box and are drawn once each.
    Lines far = over(box(0, 0, 1, 1), {{{0, 1e17}, {1, 0}, {0, 1}, {}}});
    EXPECT_EQ(far.fill, PatternFill::drawn);
    EXPECT_EQ(far.ops.size(), 4u);
    EXPECT_EQ(over(box(0, 0, HUGE_VAL, 1), {{{0, 0}, {1, 0}, {0, 1}, {}}}).fill, PatternFill::not_finite);
}

// A HATCH of the unit square, solid or hatched by horizontal lines 1 apart.
std::string square_hatch(bool solid) {
    std::string h = "0\nHATCH\n8\n0\n70\n" + std::string(solid ? "1" : "0") +
                    "\n91\n1\n92\n3\n72\n0\n73\n1\n93\n4\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n10\n0\n20\n1\n97\n0\n";
    if (!solid) h += "78\n1\n53\n0\n43\n0\n44\n0\n45\n0\n46\n1\n79\n0\n";
    return h;
}

TEST(HatchPattern, PatternsTogetherDrawWithinTheirBudget) {
    // Each pattern costs half the budget and a little more: the first two
    // spend it, and the next one is drawn solid. A solid fill costs the
    // patterns nothing.
    Recorder r;
    r.rec.cost = Frontend::kPatternBudget / 2 + 1;
    std::string dxf = "0\nSECTION\n2\nENTITIES\n" + square_hatch(true) + square_hatch(false) + square_hatch(true) +
                      square_hatch(false) + square_hatch(false) + "0\nENDSEC\n0\nEOF\n";
    draw(r, dxf);
    ASSERT_EQ(r.rec.shapes.size(), 5u);
    const Solid why[] = {Solid::fill, Solid::fill, Solid::fill, Solid::fill, Solid::budget};
    const bool solid[] = {true, false, true, false, true};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(r.rec.shapes[i].why, why[i]) << "hatch " << i;
        EXPECT_EQ(r.rec.shapes[i].solid, solid[i]) << "hatch " << i;
    }
    EXPECT_EQ(r.rec.shapes[4].limit, Frontend::kPatternBudget);
    EXPECT_EQ(r.rec.text(r.rec.shapes[4]), "hatch 0 BYLAYER M 0 0 L 1 0 L 1 1 L 0 1 Z solid budget 134217728");
}

TEST(HatchBoundary, RationalSplineEdgeFollowsItsCircle) {
    // A quarter of the unit circle as a rational quadratic, closed through
    // the centre: each point of its chords lies on the circle.
    const std::string w = std::to_string(std::sqrt(0.5));
    std::string dxf = "0\nSECTION\n2\nENTITIES\n0\nHATCH\n8\n0\n70\n1\n91\n1\n92\n0\n93\n3\n"
                      "72\n4\n94\n2\n73\n1\n74\n0\n95\n6\n96\n3\n"
                      "40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n"
                      "10\n1\n20\n0\n42\n1\n10\n1\n20\n1\n42\n" + w + "\n10\n0\n20\n1\n42\n1\n"
                      "72\n1\n10\n0\n20\n1\n11\n0\n21\n0\n"
                      "72\n1\n10\n0\n20\n0\n11\n1\n21\n0\n"
                      "97\n0\n0\nENDSEC\n0\nEOF\n";
    Recorder r;
    draw(r, dxf);
    ASSERT_EQ(r.rec.shapes.size(), 1u);
    const RecordingBackend::Shape& s = r.rec.shapes[0];
    EXPECT_TRUE(s.solid);
    // M, the chords of its one span, the two lines, Z.
    ASSERT_EQ(s.ops.size(), 1u + kSplineChords + 2 + 1);
    for (int i = 0; i <= kSplineChords; ++i) {
        double x = s.num[2 * i], y = s.num[2 * i + 1];
        EXPECT_NEAR(std::hypot(x, y), 1.0, 1e-6) << "point " << i;  // the weight is written with 6 digits
    }
    EXPECT_EQ(s.num[0], 1.0);
    EXPECT_EQ(s.num[2 * kSplineChords + 1], 1.0);
}

}  // namespace
}  // namespace dxf::picture
