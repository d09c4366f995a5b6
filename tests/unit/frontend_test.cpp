// The picture's frontend through a recording backend: what it hands on of
// block inserts (placed, coloured, on their layers, within their limits,
// in their places when their block comes later), of hidden layers, of a
// polyface mesh and of a long polyline, of splines, of polylines with
// widths and of leaders, with no SVG in between.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "driver/modern.h"
#include "io/stream.h"
#include "piece_source.h"
#include "picture/frontend.h"
#include "picture/spline.h"
#include "recorder.h"
#include "recording_backend.h"

namespace dxf::picture {
namespace {

using Strings = std::vector<std::string>;

// A drawing written group by group.
struct Dxf {
    std::string text;
    Dxf& g(int code, const std::string& value) {
        text += std::to_string(code) + "\n" + value + "\n";
        return *this;
    }
    Dxf& g(int code, double value) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", value);
        return g(code, std::string(buf));
    }
    Dxf& section(const std::string& name) { return g(0, "SECTION").g(2, name); }
    Dxf& endsec() { return g(0, "ENDSEC"); }
    Dxf& line(const std::string& layer, double x1, double y1, double x2, double y2) {
        return g(0, "LINE").g(8, layer).g(10, x1).g(20, y1).g(11, x2).g(21, y2);
    }
    Dxf& block(const std::string& name, double x = 0, double y = 0) {
        return g(0, "BLOCK").g(2, name).g(10, x).g(20, y);
    }
    Dxf& layer(const std::string& name, int colour, int flags = 0) {
        return g(0, "LAYER").g(2, name).g(70, flags).g(62, colour);
    }
    // A SPLINE of the degree, knots, weights (none for a non-rational one)
    // and control points (x y, 0 a point).
    Dxf& spline(int degree, const std::vector<double>& knots, const std::vector<double>& weights,
                const std::vector<double>& points) {
        g(0, "SPLINE").g(8, "0").g(71, std::to_string(degree));
        for (double k : knots) g(40, k);
        for (double w : weights) g(41, w);
        for (std::size_t i = 0; i + 1 < points.size(); i += 2) g(10, points[i]).g(20, points[i + 1]).g(30, 0.0);
        return *this;
    }
    std::string eof() const { return text + "0\nEOF\n"; }
};

std::string in_entities(const Dxf& e) { return "0\nSECTION\n2\nENTITIES\n" + e.text + "0\nENDSEC\n0\nEOF\n"; }

TEST(Frontend, BlockInsertedTwiceTurnedAndScaled) {
    // The block's base point goes to the insertion point; a quarter turn is
    // exact, and an uneven scale makes the circle an ellipse. The second
    // insert names the block in the other case.
    Dxf d;
    d.section("BLOCKS").block("Valve", 1, 0).line("0", 1, 0, 2, 0);
    d.g(0, "CIRCLE").g(8, "0").g(10, 1.0).g(20, 0.0).g(40, 1.0);
    d.g(0, "ENDBLK").endsec();
    d.section("ENTITIES");
    d.g(0, "INSERT").g(2, "Valve").g(10, 10.0).g(20, 10.0).g(41, 2.0).g(42, 2.0).g(50, 90.0);
    d.g(0, "INSERT").g(2, "VALVE").g(10, 0.0).g(20, 5.0).g(41, 3.0);
    d.endsec();
    Recorder r;
    draw(r, d.eof());
    EXPECT_EQ(r.rec.texts(), (Strings{
                                 "path 0 BYLAYER M 10 10 L 10 12",
                                 "conic 0 BYLAYER 10 10 0 2 -2 0 0 6.28318531",
                                 "path 0 BYLAYER M 0 5 L 3 5",
                                 "conic 0 BYLAYER 0 5 3 0 0 1 0 6.28318531",
                             }));
    EXPECT_TRUE(r.rec.notes.empty());
}

TEST(Frontend, ColoursAndLayersComeFromTheInsert) {
    // In a block, layer 0 is the insert's layer and BYBLOCK the insert's
    // colour, its layer's where it is BYLAYER; an entity on a layer of its
    // own keeps it, and a colour of its own. Outside a block BYBLOCK is
    // black.
    Dxf d;
    d.section("TABLES").g(0, "TABLE").g(2, "LAYER").layer("Walls", 5).g(0, "ENDTAB").endsec();
    d.section("BLOCKS").block("B");
    d.line("0", 0, 0, 1, 0).g(62, "0");
    d.line("Own", 0, 1, 1, 1);
    d.line("0", 0, 2, 1, 2).g(62, "1");
    d.g(0, "ENDBLK").endsec();
    d.section("ENTITIES");
    d.g(0, "INSERT").g(8, "Walls").g(62, "3").g(2, "B");
    d.g(0, "INSERT").g(8, "WALLS").g(2, "B").g(10, 5.0);
    d.line("0", 0, -1, 1, -1).g(62, "0");
    d.endsec();
    Recorder r;
    draw(r, d.eof());
    EXPECT_EQ(r.rec.texts(), (Strings{
                                 "path Walls #00ff00 M 0 0 L 1 0",
                                 "path Own BYLAYER M 0 1 L 1 1",
                                 "path Walls #ff0000 M 0 2 L 1 2",
                                 "path Walls #0000ff M 5 0 L 6 0",
                                 "path Own BYLAYER M 5 1 L 6 1",
                                 "path Walls #ff0000 M 5 2 L 6 2",
                                 "path 0 #000000 M 0 -1 L 1 -1",
                             }));
    ASSERT_EQ(r.rec.layers.size(), 3u);
    EXPECT_EQ(r.rec.layers[1].name, "Walls");
    EXPECT_EQ(r.rec.layers[1].colour, 0x0000FFu);
    EXPECT_EQ(r.rec.layers[2].colour, 0x000000u);  // 7, black on white
}

TEST(Frontend, NothingIsDrawnOnALayerThatIsOffOrFrozen) {
    // Through an insert on a layer that is off only what lies on layers of
    // its own is drawn; through one on a frozen layer nothing.
    Dxf d;
    d.section("TABLES").g(0, "TABLE").g(2, "LAYER").layer("Off", -3).layer("Frozen", 5, 1).g(0, "ENDTAB").endsec();
    d.section("BLOCKS").block("B").line("0", 0, 0, 1, 0).line("Own", 0, 1, 1, 1).g(0, "ENDBLK").endsec();
    d.section("ENTITIES");
    d.g(0, "INSERT").g(8, "Off").g(2, "B");
    d.g(0, "INSERT").g(8, "Frozen").g(2, "B");
    d.line("Off", 0, 0, 2, 2).line("Frozen", 0, 0, 3, 3).g(0, "POINT").g(8, "Frozen").g(10, 1.0).g(20, 1.0);
    d.endsec();
    Recorder r;
    draw(r, d.eof());
    EXPECT_EQ(r.rec.texts(), Strings{"path Own BYLAYER M 0 1 L 1 1"});
    ASSERT_EQ(r.rec.layers.size(), 4u);
    EXPECT_FALSE(r.rec.layers[0].hidden);
    EXPECT_TRUE(r.rec.layers[1].hidden);
    EXPECT_EQ(r.rec.layers[1].colour, 0x00FF00u);  // off by its colour's sign: the colour is 3
    EXPECT_TRUE(r.rec.layers[2].hidden);
    EXPECT_FALSE(r.rec.layers[3].hidden);
}

TEST(Frontend, PolyfaceMeshDrawsItsVisibleEdgesAsInABlock) {
    // Four points, then a face whose edge from its second corner is hidden,
    // and a triangle whose last corner is no point of the mesh.
    Dxf p;
    p.g(0, "POLYLINE").g(66, "1").g(70, "64").g(71, "4").g(72, "2");
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        p.g(0, "VERTEX").g(10, x * 1.0).g(20, y * 1.0).g(70, "192");
    p.g(0, "VERTEX").g(70, "128").g(71, "1").g(72, "-2").g(73, "3").g(74, "4");
    p.g(0, "VERTEX").g(70, "128").g(71, "1").g(72, "3").g(73, "-9");
    p.g(0, "SEQEND");
    Dxf d;
    d.section("BLOCKS").block("Mesh");
    d.text += p.text;
    d.g(0, "ENDBLK").endsec();
    d.section("ENTITIES");
    d.text += p.text;
    d.g(0, "INSERT").g(2, "Mesh");
    d.endsec();
    Recorder r;
    draw(r, d.eof());
    std::string edges = "path 0 BYLAYER M 0 0 L 1 0 M 1 1 L 0 1 M 0 1 L 0 0 M 0 0 L 1 1";
    EXPECT_EQ(r.rec.texts(), (Strings{edges, edges}));
}

TEST(Frontend, LongPolylineComesInPiecesOfOnePath) {
    // A POLYLINE of ENTITIES goes to the backend as its vertices are read,
    // a block's path when it is placed, each in pieces of a bounded size;
    // both give the same path.
    Dxf p;
    p.g(0, "POLYLINE").g(66, "1").g(70, "1");
    for (int i = 0; i < 10000; ++i)
        p.g(0, "VERTEX").g(10, i % 100 * 1.0).g(20, i / 100 * 1.0).g(42, i % 3 == 0 ? 0.25 : 0.0);
    p.g(0, "SEQEND");
    Dxf d;
    d.section("BLOCKS").block("P");
    d.text += p.text;
    d.g(0, "ENDBLK").endsec();
    d.section("ENTITIES");
    d.text += p.text;
    d.g(0, "INSERT").g(2, "P");
    d.endsec();
    Recorder r;
    draw(r, d.eof());
    const auto& shapes = r.rec.shapes;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_GT(shapes[0].pieces, 1);
    EXPECT_GT(shapes[1].pieces, 1);
    EXPECT_EQ(shapes[0].ops.size(), 10002u);  // a move, 9999 segments, the arc that closes it, a close
    EXPECT_EQ(shapes[0].ops, shapes[1].ops);
    EXPECT_EQ(shapes[0].num, shapes[1].num);
}

TEST(Frontend, AnInsertOfABlockReadLaterHoldsItsPlace) {
    // Each INSERT whose block has not been read holds a place among the
    // shapes; its block's shapes are drawn at the end, for that place.
    Dxf d;
    d.section("ENTITIES");
    d.line("A", 0, 0, 1, 0).g(0, "INSERT").g(8, "C").g(2, "Later");
    d.line("A", 0, 1, 1, 1).g(0, "INSERT").g(2, "Nowhere").g(0, "INSERT").g(2, "Later").g(10, 5.0);
    d.endsec();
    d.section("BLOCKS").block("Later").line("0", 0, 0, 0, 1).g(0, "ENDBLK").endsec();
    Recorder r;
    draw(r, d.eof());
    EXPECT_EQ(r.rec.texts(), (Strings{"path A BYLAYER M 0 0 L 1 0", "path A BYLAYER M 0 1 L 1 1",
                                      "path C BYLAYER M 0 0 L 0 1", "path 0 BYLAYER M 5 0 L 5 1"}));
    EXPECT_EQ(r.rec.holds, (std::vector<std::size_t>{1, 2, 2}));
    std::vector<int> places;
    for (const auto& s : r.rec.shapes) places.push_back(s.place);
    EXPECT_EQ(places, (std::vector<int>{-1, -1, 0, 2}));
}

TEST(Frontend, BlocksAreDrawnWithinTheirLimits) {
    // Blocks defined after ENTITIES: one that inserts itself is drawn once
    // where it is inserted and said once; an array of copies draws until
    // what the backend counts and the cost of each copy and of each item met
    // reach the budget; a block that is nowhere is said once.
    Dxf d;
    d.section("ENTITIES");
    d.g(0, "INSERT").g(2, "Self");
    d.g(0, "INSERT").g(2, "B").g(70, "20").g(71, "20").g(44, 1.0).g(45, 1.0);
    d.g(0, "INSERT").g(2, "Nowhere");
    d.g(0, "INSERT").g(2, "NOWHERE");
    d.endsec();
    d.section("BLOCKS");
    d.block("Self").line("0", 0, 0, 1, 1).g(0, "INSERT").g(2, "Self").g(0, "ENDBLK");
    d.block("B").line("0", 0, 0, 1, 0).g(0, "ENDBLK");
    d.endsec();
    Recorder r;
    r.rec.cost = std::size_t{1} << 20;
    draw(r, d.eof());
    // Self costs a copy, its line (an item and a MiB) and its insert; each
    // copy of B a copy, an item and a MiB: 127 of them fit in 128 MiB.
    std::size_t self = 3 * Frontend::kVisitCost + r.rec.cost, copy = 2 * Frontend::kVisitCost + r.rec.cost;
    std::size_t copies = (Frontend::kBlockBudget - self + copy - 1) / copy;
    EXPECT_EQ(copies, 127u);
    ASSERT_EQ(r.rec.shapes.size(), 1 + copies);
    EXPECT_EQ(r.rec.text(r.rec.shapes[0]), "path 0 BYLAYER M 0 0 L 1 1");
    EXPECT_EQ(r.rec.text(r.rec.shapes[1 + copies - 1]), "path 0 BYLAYER M 6 6 L 7 6");
    ASSERT_EQ(r.rec.notes.size(), 3u);
    EXPECT_EQ(r.rec.notes[0].name, "Self");
    EXPECT_EQ(r.rec.notes[0].why, NotDrawn::cycle);
    EXPECT_EQ(r.rec.notes[1].name, "B");
    EXPECT_EQ(r.rec.notes[1].why, NotDrawn::budget);
    EXPECT_EQ(r.rec.notes[1].limit, Frontend::kBlockBudget);
    EXPECT_EQ(r.rec.notes[2].name, "Nowhere");
    EXPECT_EQ(r.rec.notes[2].why, NotDrawn::missing);
}

TEST(Frontend, SplinesAreTheBezierCurvesOfTheirSpans) {
    struct Case {
        const char* what;
        int degree;
        std::vector<double> knots, weights, points;
        const char* path;
    };
    const std::vector<double> zigzag = {0, 0, 6, 6, 12, 0, 18, 6};
    const Case cases[] = {
        {"a clamped cubic is its own Bezier curve", 3, {0, 0, 0, 0, 1, 1, 1, 1}, {}, {0, 0, 1, 2, 3, 2, 4, 0},
         "M 0 0 C 1 2 3 2 4 0"},
        {"a uniform cubic's one span", 3, {0, 1, 2, 3, 4, 5, 6, 7}, {}, zigzag, "M 6 4 C 8 4 10 2 12 2"},
        {"knots of any scale", 3, {-30, -20, -10, 0, 10, 20, 30, 40}, {}, zigzag, "M 6 4 C 8 4 10 2 12 2"},
        {"equal weights are no weights", 3, {0, 0, 0, 0, 1, 1, 1, 1}, {2, 2, 2, 2}, {0, 0, 1, 2, 3, 2, 4, 0},
         "M 0 0 C 1 2 3 2 4 0"},
        {"a quadratic of two spans", 2, {0, 0, 0, 1, 2, 2, 2}, {}, zigzag, "M 0 0 Q 6 6 9 3 Q 12 0 18 6"},
        {"an empty span draws nothing", 2, {0, 0, 0, 1, 1, 2, 2, 2}, {}, {0, 0, 6, 6, 12, 0, 18, 6, 24, 0},
         "M 0 0 Q 6 6 12 0 Q 18 6 24 0"},
        {"degree 1 is the control polygon", 1, {0, 0, 1, 2, 2}, {1, 5, 1}, {0, 0, 6, 6, 12, 0},
         "M 0 0 L 6 6 L 12 0"},
        {"a knot more often than the degree breaks it", 1, {0, 0, 1, 1, 2, 2}, {}, {0, 0, 6, 6, 12, 0, 18, 6},
         "M 0 0 L 6 6 M 12 0 L 18 6"},
        // What gives no curve is drawn along its control polygon.
        {"one knot too few", 3, {0, 0, 0, 0, 1, 1, 1}, {}, {0, 0, 1, 2, 3, 2, 4, 0}, "M 0 0 L 1 2 L 3 2 L 4 0"},
        {"knots that fall back", 1, {0, 0, 2, 1, 3}, {}, {0, 0, 6, 6, 12, 0}, "M 0 0 L 6 6 L 12 0"},
        {"knots that span nothing", 1, {1, 1, 1, 1, 1}, {}, {0, 0, 6, 6, 12, 0}, "M 0 0 L 6 6 L 12 0"},
        {"degree 0", 0, {0, 1, 2}, {}, {0, 0, 6, 6}, "M 0 0 L 6 6"},
        {"a degree above the largest", SplinePath::kMaxDegree + 1, {}, {}, {0, 0, 6, 6}, "M 0 0 L 6 6"},
        {"a degree of 32767", 32767, {0, 1, 2}, {}, {0, 0, 6, 6}, "M 0 0 L 6 6"},
        {"a weight of 0", 1, {0, 0, 1, 2, 2}, {1, 0, 1}, {0, 0, 6, 6, 12, 0}, "M 0 0 L 6 6 L 12 0"},
        {"a negative weight", 1, {0, 0, 1, 2, 2}, {1, -1, 1}, {0, 0, 6, 6, 12, 0}, "M 0 0 L 6 6 L 12 0"},
        {"a weight too few", 1, {0, 0, 1, 2, 2}, {1, 1}, {0, 0, 6, 6, 12, 0}, "M 0 0 L 6 6 L 12 0"},
        {"fewer points than the degree needs", 3, {0, 0, 0, 0, 1, 1}, {}, {0, 0, 6, 6}, "M 0 0 L 6 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dxf d;
        d.spline(c.degree, c.knots, c.weights, c.points);
        Recorder r;
        draw(r, in_entities(d));
        EXPECT_EQ(r.rec.texts(), Strings{std::string("path 0 BYLAYER ") + c.path});
    }
}

TEST(Frontend, SplinesWithoutACurveGoThroughTheirFitPoints) {
    // Fit points are drawn only where the control points give no curve:
    // then as the cubic curve through them, one Bezier curve from each to
    // the next, back to the first when closed (70 & 1).
    Dxf d;
    d.spline(3, {0, 0, 0, 0, 1, 1, 1, 1}, {}, {0, 0, 1, 2, 3, 2, 4, 0}).g(11, 9.0).g(21, 9.0).g(11, 8.0).g(21, 8.0);
    d.spline(3, {0, 1}, {}, {0, 0, 1, 2, 3, 2, 4, 0}).g(70, "1").g(11, 0.0).g(21, 0.0).g(11, 4.0).g(21, 0.0);
    d.g(11, 4.0).g(21, 3.0);
    d.g(0, "SPLINE").g(71, "3").g(11, 1.0).g(21, 1.0).g(11, 2.0).g(21, 1.0).g(11, 2.0).g(21, 1.0).g(11, 2.0).g(21, 2.0);
    d.g(0, "SPLINE").g(11, 0.0).g(21, 0.0).g(11, 1.0).g(21, 1.0).g(11, 3.0).g(21, 3.0);
    d.g(0, "SPLINE").g(12, 0.0).g(22, 5.0).g(13, 2.0).g(23, 0.0).g(11, 0.0).g(21, 0.0).g(11, 4.0).g(21, 4.0);
    d.g(0, "SPLINE").g(11, 5.0).g(21, 5.0).g(11, 5.0).g(21, 5.0);
    Recorder r;
    draw(r, in_entities(d));
    const auto& shapes = r.rec.shapes;
    ASSERT_EQ(shapes.size(), 6u);
    EXPECT_EQ(r.rec.text(shapes[0]), "path 0 BYLAYER M 0 0 C 1 2 3 2 4 0");
    // Each curve ends at its fit points, the repeated one once.
    auto ends = [](const RecordingBackend::Shape& s) {
        std::vector<double> out = {s.num[0], s.num[1]};
        for (std::size_t i = 0; i + 1 < s.ops.size(); ++i) {
            EXPECT_EQ(s.ops[i + 1], Op::cubic);
            out.insert(out.end(), {s.num[2 + 6 * i + 4], s.num[2 + 6 * i + 5]});
        }
        return out;
    };
    EXPECT_EQ(ends(shapes[1]), (std::vector<double>{0, 0, 4, 0, 4, 3, 0, 0}));
    EXPECT_EQ(ends(shapes[2]), (std::vector<double>{1, 1, 2, 1, 2, 2}));
    // Points on a line give a curve along it.
    ASSERT_EQ(shapes[3].ops.size(), 3u);
    const auto& line = shapes[3].num;
    for (std::size_t i = 0; i < line.size(); i += 2) EXPECT_NEAR(line[i], line[i + 1], 1e-12);
    // Its tangents (12, 13) set the directions of its ends.
    const auto& n = shapes[4].num;
    ASSERT_EQ(n.size(), 8u);
    EXPECT_EQ(n[2], 0.0);
    EXPECT_GT(n[3], 0.0);
    EXPECT_GT(n[4], 0.0);
    EXPECT_LT(n[4], 4.0);
    EXPECT_EQ(n[5], 4.0);
    // A point and itself: straight, as before.
    EXPECT_EQ(r.rec.text(shapes[5]), "path 0 BYLAYER M 5 5 L 5 5");
}

TEST(Frontend, SplinesInABlockArePlacedPointByPoint) {
    Dxf s;
    s.spline(2, {0, 0, 0, 1, 1, 1}, {}, {0, 0, 1, 1, 2, 0});
    Dxf d;
    d.section("BLOCKS").block("S");
    d.text += s.text;
    d.g(0, "ENDBLK").endsec();
    d.section("ENTITIES").g(0, "INSERT").g(2, "S").g(10, 10.0).g(20, 0.0).g(41, 2.0).g(42, 3.0).endsec();
    Recorder r;
    draw(r, d.eof());
    EXPECT_EQ(r.rec.texts(), Strings{"path 0 BYLAYER M 10 0 Q 12 3 14 0"});
}

TEST(Frontend, RationalQuadraticSplineIsArcsOfItsConic) {
    // A circle of radius 10 as four rational quadratic spans: four quarter
    // arcs about its centre.
    const double h = std::sqrt(0.5);
    Dxf d;
    d.spline(2, {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}, {1, h, 1, h, 1, h, 1, h, 1},
             {10, 0, 10, 10, 0, 10, -10, 10, -10, 0, -10, -10, 0, -10, 10, -10, 10, 0});
    Recorder r;
    draw(r, in_entities(d));
    ASSERT_EQ(r.rec.shapes.size(), 1u);
    const auto& s = r.rec.shapes[0];
    ASSERT_EQ(s.ops, (std::vector<Op>{Op::move, Op::arc, Op::arc, Op::arc, Op::arc}));
    const double ends[4][2] = {{0, 10}, {-10, 0}, {0, -10}, {10, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const double* n = s.num.data() + 2 + 10 * i;
        EXPECT_NEAR(n[0], 0.0, 1e-9);
        EXPECT_NEAR(n[1], 0.0, 1e-9);
        EXPECT_NEAR(std::hypot(n[2], n[3]), 10.0, 1e-9);
        EXPECT_NEAR(std::hypot(n[4], n[5]), 10.0, 1e-9);
        EXPECT_NEAR(n[2] * n[4] + n[3] * n[5], 0.0, 1e-9);
        EXPECT_NEAR(n[7], std::acos(-1.0) / 2, 1e-12);
        EXPECT_NEAR(n[8], ends[i][0], 1e-12);
        EXPECT_NEAR(n[9], ends[i][1], 1e-12);
    }
}

TEST(Frontend, SplinesOtherwiseAreChordsCloseToTheirCurve) {
    // The parabola y = x^2 from -1 to 1, as a quadratic raised to degree 4,
    // and as a rational quadratic (a hyperbola, its middle weight above 1,
    // which no arc draws): each chord ends on the curve and strays from it
    // by no more than the tolerance of its size.
    struct Case {
        const char* what;
        int degree;
        std::vector<double> knots, weights, points;
    };
    const Case cases[] = {
        {"degree 4", 4, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, {}, {-1, 1, -0.5, 0, 0, -1.0 / 3, 0.5, 0, 1, 1}},
        {"a hyperbola", 2, {0, 0, 0, 1, 1, 1}, {1, 3, 1}, {-1, 1, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dxf d;
        d.spline(c.degree, c.knots, c.weights, c.points);
        Recorder r;
        draw(r, in_entities(d));
        ASSERT_EQ(r.rec.shapes.size(), 1u);
        const auto& s = r.rec.shapes[0];
        ASSERT_GT(s.ops.size(), 16u);
        EXPECT_LE(s.ops.size(), 1u + (1u << SplinePath::kMaxHalvings));
        // The curve's equation F = 0 and F's gradient: y - x^2, and for
        // the hyperbola y^2 - x^2 - (1 - y)^2 / 9; a point's distance from
        // the curve is about |F| over the gradient's length.
        auto distance = [&](double x, double y) {
            if (c.weights.empty()) return std::fabs(y - x * x) / std::hypot(2 * x, 1.0);
            return std::fabs(y * y - x * x - (1 - y) * (1 - y) / 9) / std::hypot(2 * x, 2 * y + 2 * (1 - y) / 9);
        };
        double worst = 0.0;
        for (std::size_t i = 0; i < s.ops.size(); ++i) {
            EXPECT_EQ(s.ops[i], i == 0 ? Op::move : Op::line);
            double x = s.num[2 * i], y = s.num[2 * i + 1];
            EXPECT_LE(distance(x, y), 1e-12);
            if (i > 0) worst = std::max(worst, distance((x + s.num[2 * i - 2]) / 2, (y + s.num[2 * i - 1]) / 2));
        }
        EXPECT_LE(worst, 2.0 * SplinePath::kFlatness);
        EXPECT_EQ(s.num[0], -1.0);
        EXPECT_EQ(s.num[s.num.size() - 1], 1.0);
    }
}

TEST(Frontend, SplinesHalveTheirPiecesWithinTheDrawingsBudget) {
    // Hyperbolas, each piece of which takes several chords: once the
    // budget is spent, every piece left is one chord, or a few for the
    // halvings begun.
    std::vector<double> knots = {0, 0, 0}, weights, points;
    const int spans = 20;
    for (int i = 1; i < spans; ++i) knots.insert(knots.end(), {1.0 * i, 1.0 * i});
    knots.insert(knots.end(), {1.0 * spans, 1.0 * spans, 1.0 * spans});
    for (int i = 0; i < spans; ++i) {
        weights.insert(weights.end(), {1, 30});
        points.insert(points.end(), {2.0 * i, 0, 2.0 * i + 1, 1});
    }
    weights.push_back(1);
    points.insert(points.end(), {2.0 * spans, 0});
    std::vector<modern::Point> ps;
    for (std::size_t i = 0; i < points.size(); i += 2) ps.push_back({points[i], points[i + 1], 0.0});
    auto chords = [&](std::size_t budget) {
        Sketch k(true);
        Builder b{&k, 0, kAciByLayer};
        SplinePath spline(budget);
        b.item(ItemKind::path);
        EXPECT_TRUE(spline.add(b, 2, ps, knots, weights));
        b.end_path();
        return k.ops.size() - 1;
    };
    std::size_t all = chords(SplinePath::kChordBudget), some = chords(40);
    EXPECT_GT(all, 5u * spans);
    EXPECT_LT(some, all);
    EXPECT_GE(some, 40u + spans);
    EXPECT_LE(some, 40u + spans * (1 + SplinePath::kMaxHalvings));
}

TEST(Frontend, SplineOfManyPointsIsOneCurveOfManySpans) {
    Dxf d;
    std::vector<double> knots = {0, 0, 0}, points;
    const int n = 100000;
    for (int i = 0; i <= n - 3; ++i) knots.push_back(i);
    knots.insert(knots.end(), {n - 3.0, n - 3.0, n - 3.0});
    for (int i = 0; i < n; ++i) points.insert(points.end(), {i * 1.0, i % 2 * 1.0});
    d.spline(3, knots, {}, points);
    Recorder r;
    draw(r, in_entities(d));
    ASSERT_EQ(r.rec.shapes.size(), 1u);
    EXPECT_EQ(r.rec.shapes[0].ops.size(), 1u + (n - 3));
}

TEST(Frontend, PolylineWidthsAreWideStrokesOrOutlines) {
    // LWPOLYLINE: its constant width (43) where it has one, else its
    // vertices' (40, 41); POLYLINE: its vertices', which its 40 and 41 give by
    // default. A run of segments of one width is one stroke of it; a
    // segment whose width changes is an outline of its own; a closed one of
    // one width all round is closed as a path.
    Dxf d;
    d.g(0, "LWPOLYLINE").g(70, "1").g(43, 2.0);
    for (auto [x, y] : {std::pair{0, 0}, {4, 0}, {4, 4}}) d.g(10, x * 1.0).g(20, y * 1.0);
    d.g(0, "LWPOLYLINE").g(10, 0.0).g(20, 0.0).g(40, 2.0).g(41, 2.0).g(10, 4.0).g(20, 0.0);
    d.g(10, 4.0).g(20, 4.0).g(40, 2.0).g(41, 0.0).g(10, 8.0).g(20, 4.0).g(10, 12.0).g(20, 4.0);
    d.g(0, "POLYLINE").g(66, "1").g(40, 1.0).g(41, 1.0);
    d.g(0, "VERTEX").g(10, 0.0).g(20, 0.0).g(0, "VERTEX").g(10, 0.0).g(20, 1.0).g(0, "SEQEND");
    d.g(0, "POLYLINE").g(66, "1");
    d.g(0, "VERTEX").g(10, 0.0).g(20, 0.0).g(40, 2.0).g(41, 4.0).g(42, 1.0);
    d.g(0, "VERTEX").g(10, 2.0).g(20, 0.0).g(0, "SEQEND");
    d.g(0, "LWPOLYLINE").g(43, 3.0).g(10, 0.0).g(20, 0.0).g(40, 1.0).g(41, 2.0).g(10, 4.0).g(20, 0.0);
    Recorder r;
    draw(r, in_entities(d));
    auto texts = r.rec.texts();
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[7], "path 0 BYLAYER w=3 M 0 0 L 4 0");
    EXPECT_EQ(texts[0], "path 0 BYLAYER w=2 M 0 0 L 4 0 L 4 4 Z");
    EXPECT_EQ(texts[1], "path 0 BYLAYER w=2 M 0 0 L 4 0");
    EXPECT_EQ(texts[2], "path 0 BYLAYER M 4 0 L 4 4");
    EXPECT_EQ(texts[3], "fill 0 BYLAYER M 4 5 L 8 4 L 8 4 L 4 3 Z");
    EXPECT_EQ(texts[4], "path 0 BYLAYER M 8 4 L 12 4");
    EXPECT_EQ(texts[5], "path 0 BYLAYER w=1 M 0 0 L 0 1");
    // A half circle about (1, 0) from (0, 0) to (2, 0), below them: its
    // outer side from radius 2 to 3, its inner one back from -1 to 0.
    const auto& arc = r.rec.shapes[6];
    ASSERT_EQ(arc.kind, RecordingBackend::Shape::Kind::fill);
    std::size_t side = arc.num.size() / 4;
    ASSERT_GE(side, 3u);
    EXPECT_EQ(arc.ops.size(), 2 * side + 1);
    auto point = [&](std::size_t i) { return std::pair{arc.num[2 * i], arc.num[2 * i + 1]}; };
    EXPECT_EQ(point(0), (std::pair{-1.0, 0.0}));
    EXPECT_EQ(point(side - 1), (std::pair{4.0, 0.0}));
    EXPECT_EQ(point(side), (std::pair{0.0, 0.0}));
    EXPECT_EQ(point(2 * side - 1), (std::pair{1.0, 0.0}));
    for (std::size_t i = 1; i + 1 < side; ++i) {
        auto [x, y] = point(i);
        EXPECT_LT(y, 0.0);
        EXPECT_GT(std::hypot(x - 1, y), 2.0);
        EXPECT_LT(std::hypot(x - 1, y), 3.0);
    }
    EXPECT_EQ(arc.ops.back(), Op::close);
}

TEST(Frontend, WidthsInABlockAreScaledAndALongPolylineOfThemComesAsInABlock) {
    // A POLYLINE of ENTITIES whose widths change now and then is handed on
    // as it is read, each of its items whole or in pieces, as the same
    // items as its copy in a block; a wide stroke in a block is as wide as
    // the insert scales it.
    Dxf p;
    p.g(0, "POLYLINE").g(66, "1").g(40, 1.0).g(41, 1.0);
    for (int i = 0; i < 12000; ++i) {
        p.g(0, "VERTEX").g(10, i * 1.0).g(20, i % 2 * 1.0);
        if (i % 5000 == 4999) p.g(40, 0.0).g(41, 3.0);
        if (i == 8000) p.g(40, 2.0).g(41, 2.0);
    }
    p.g(0, "SEQEND");
    Dxf d;
    d.section("BLOCKS").block("P");
    d.text += p.text;
    d.g(0, "ENDBLK").endsec();
    d.section("ENTITIES");
    d.text += p.text;
    d.g(0, "INSERT").g(2, "P");
    d.g(0, "INSERT").g(2, "P").g(41, 2.0).g(42, 2.0);
    d.endsec();
    Recorder r;
    draw(r, d.eof());
    const auto& shapes = r.rec.shapes;
    ASSERT_EQ(shapes.size() % 3, 0u);
    std::size_t n = shapes.size() / 3;
    // w=1, an outline from 0, its corner with w=1, w=1, a corner, w=2, a
    // corner, w=1, an outline from 0, its corner with w=1, w=1.
    ASSERT_EQ(n, 11u);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(r.rec.text(shapes[i]), r.rec.text(shapes[n + i]));
        EXPECT_EQ(shapes[2 * n + i].width, 2 * shapes[i].width);
    }
    EXPECT_GT(shapes[0].pieces, 1);
    EXPECT_EQ(shapes[0].width, 1.0);
    EXPECT_EQ(shapes[1].kind, RecordingBackend::Shape::Kind::fill);
    EXPECT_EQ(shapes[2].kind, RecordingBackend::Shape::Kind::fill);
}

TEST(Frontend, WideSegmentsOfTwoItemsMeetAtAFilledCorner) {
    // A stroke 2 wide, then an outline from 2 to 0 turning left: the
    // corner between their right-hand sides is filled, mitred; a closed
    // one's first and last segments meet so too. None meets a hairline.
    Dxf d;
    d.g(0, "LWPOLYLINE").g(10, 0.0).g(20, 0.0).g(40, 2.0).g(41, 2.0).g(10, 10.0).g(20, 0.0).g(40, 2.0).g(41, 0.0);
    d.g(10, 10.0).g(20, 10.0);
    d.g(0, "LWPOLYLINE").g(70, "1").g(10, 0.0).g(20, 0.0).g(40, 2.0).g(41, 2.0).g(10, 10.0).g(20, 0.0);
    d.g(40, 2.0).g(41, 2.0).g(10, 10.0).g(20, 10.0).g(40, 4.0).g(41, 4.0);
    Recorder r;
    draw(r, in_entities(d));
    EXPECT_EQ(r.rec.texts(), (Strings{
                                 "path 0 BYLAYER w=2 M 0 0 L 10 0",
                                 "fill 0 BYLAYER M 10 0 L 10 -1 L 11 -1 L 11 0 Z",
                                 "fill 0 BYLAYER M 9 0 L 10 10 L 10 10 L 11 0 Z",
                                 "path 0 BYLAYER w=2 M 0 0 L 10 0 L 10 10",
                                 "fill 0 BYLAYER M 10 10 L 11 10 L 11 13.8284271 L 8.58578644 11.4142136 Z",
                                 "path 0 BYLAYER w=4 M 10 10 L 0 0",
                                 "fill 0 BYLAYER M 0 0 L -1.41421356 1.41421356 L -3.82842712 -1 L 0 -1 Z",
                             }));
}

TEST(Frontend, LeaderIsItsVerticesAndAnArrowhead) {
    // The arrowhead at the first vertex, $DIMASZ times $DIMSCALE long and a
    // third of that wide, pointing away from the next vertex that is not
    // the first; none where 71 is 0.
    Dxf d;
    d.section("HEADER").g(9, "$DIMASZ").g(40, 3.0).g(9, "$DIMSCALE").g(40, 2.0).endsec();
    d.section("ENTITIES");
    d.g(0, "LEADER").g(10, 0.0).g(20, 0.0).g(10, 0.0).g(20, 0.0).g(10, 10.0).g(20, 0.0).g(10, 10.0).g(20, 5.0);
    d.g(0, "LEADER").g(71, "0").g(10, 0.0).g(20, 0.0).g(10, 0.0).g(20, 10.0);
    d.g(0, "LEADER").g(10, 0.0).g(20, 0.0);
    d.endsec();
    Recorder r;
    draw(r, d.eof());
    EXPECT_EQ(r.rec.texts(), (Strings{
                                 "path 0 BYLAYER M 0 0 L 0 0 L 10 0 L 10 5",
                                 "fill 0 BYLAYER M 0 0 L 6 1 L 6 -1 Z",
                                 "path 0 BYLAYER M 0 0 L 0 10",
                             }));
    // Without the header's values, 2.5 long.
    Dxf plain;
    plain.g(0, "LEADER").g(10, 0.0).g(20, 0.0).g(10, 0.0).g(20, -10.0);
    Recorder r2;
    draw(r2, in_entities(plain));
    ASSERT_EQ(r2.rec.shapes.size(), 2u);
    EXPECT_EQ(r2.rec.text(r2.rec.shapes[1]), "fill 0 BYLAYER M 0 0 L 0.416666667 -2.5 L -0.416666667 -2.5 Z");
}

}  // namespace
}  // namespace dxf::picture
