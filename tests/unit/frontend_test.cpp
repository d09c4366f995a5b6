// The picture's frontend through a recording backend: what it hands on of
// block inserts (placed, coloured, on their layers, within their limits,
// in their places when their block comes later),
// of hidden layers, of a polyface mesh and of a long polyline, with no SVG
// in between.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "driver/modern.h"
#include "io/stream.h"
#include "piece_source.h"
#include "picture/frontend.h"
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
    std::string eof() const { return text + "0\nEOF\n"; }
};

// The modern reading into a frontend that draws to a recorder.
class Recorder final : public modern::Renderer {
public:
    RecordingBackend rec;

    void begin_drawing(const modern::DrawingInfo& info) override {
        front_ = std::make_unique<Frontend>(rec);
        front_->begin(*info.decoder);
    }
    void comment(std::string_view) override {}
    bool wants(modern::Section) const override { return true; }
    void entity(modern::Section s, const modern::Record& e) override { front_->record(s, e); }
    void end_section(modern::Section s) override { front_->end_section(s); }
    void end_drawing(int status) override {
        if (status == 0) front_->finish();
        front_.reset();
    }

private:
    std::unique_ptr<Frontend> front_;
};

void draw(Recorder& r, const std::string& bytes) {
    StringSink sink;
    Stream err(sink);
    modern::Diagnostics diag{err};
    auto w = std::make_unique<modern::Workspace>();
    hold(w->collector, r.holds());
    PieceSource src(bytes);
    ASSERT_EQ(modern::read_drawing("in.dxf", false, src, *w, r, diag), 0);
    err.flush();
    ASSERT_EQ(sink.data, "");
    ASSERT_TRUE(r.rec.finished);
}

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

}  // namespace
}  // namespace dxf::picture
