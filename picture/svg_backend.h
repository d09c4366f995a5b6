// The SVG backend of the picture: shapes in the plan to the text of an SVG
// 1.1 document, the plan's y up turned into the document's y down. The
// shapes are kept in the order they come, those drawn for a place held
// written where it was held, each run of shapes on one layer a group of
// that layer; the view box is the extent of what the shown layers hold.
// The document is written whole when the drawing has been read to its end,
// or not at all.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "io/chunks.h"
#include "io/stream.h"
#include "picture/geometry.h"
#include "picture/shapes.h"

namespace dxf::picture {

class SvgBackend final : public Backend {
public:
    explicit SvgBackend(Stream& out) : out_(out) {}

    // Each returns the bytes the shape added to the document; a shape with
    // a number that no double holds (an overflow in its geometry, such as
    // the centre of a bulge of 1e200) is taken back whole afterwards, and
    // counted for a note at the end.
    std::size_t draw_path(const Path& p) override;
    std::size_t draw_conic(const ConicArc& c) override;
    std::size_t draw_dot(const Dot& d) override;
    std::size_t draw_text(const Text& t) override;
    // A solid hatch is one path filled by the even-odd rule; a pattern's
    // lines are clipped by a clipPath of its boundary, each with an id of
    // its own in the document.
    std::size_t draw_hatch(const Hatch& h) override;
    void not_drawn(const BlockNote& n) override;
    void hold() override;
    void fill(std::size_t place) override;
    // Writes the document.
    void finish(std::span<const Layer> layers) override;

private:
    // Shapes on one layer, one after the other: from `from` in the body to
    // where the next run of its list begins. The shapes of held places come
    // after all others in the body, each run with its place.
    struct Run {
        std::int32_t layer;
        std::uint32_t place;
        std::size_t from;
    };
    std::vector<Run>& runs() { return filling_ ? held_runs_ : runs_; }
    // A shape on a layer starts, and ends: taken back when it came out not
    // finite.
    void begin_shape(int layer);
    std::size_t end_shape(std::size_t since);
    geometry::Extents& ext(int layer) {
        auto i = static_cast<std::size_t>(layer);
        if (i >= ext_.size()) ext_.resize(i + 1);
        return ext_[i];
    }

    void check(geometry::Vec2 q) { finite_ = finite_ && std::isfinite(q.x) && std::isfinite(q.y); }
    void check(const geometry::Ellipse& el);
    char* arc_to(char* p, geometry::Vec2 c, geometry::Vec2 u, geometry::Vec2 v, double start, double sweep,
                 const geometry::Vec2* end, geometry::Extents& ext);
    // A path's operations, as the text of its d, their extent added to ext.
    void path_ops(Chunks& svg, std::span<const Op> ops, const double* n, geometry::Extents& ext);

    Stream& out_;
    Chunks svg_;                          // the shapes, in order
    std::vector<Run> runs_;               // of the shapes in svg_
    std::vector<std::size_t> holds_;      // each place: the run it comes before
    bool split_ = false;                  // the next shape begins a run
    bool filling_ = false;                // shapes go to held_place_
    std::uint32_t held_place_ = 0;
    std::size_t held_from_ = 0;           // where the shapes of places begin
    std::vector<Run> held_runs_;          // of those shapes
    std::vector<geometry::Extents> ext_;  // of each layer's shapes
    bool finite_ = true;                  // whether the shape being written is
    Chunks::Mark mark_;                   // where it began
    std::size_t runs_before_ = 0;         // the runs before it
    bool split_before_ = false;
    geometry::Extents ext_before_;        // its layer's extents before it
    int layer_ = 0;                       // its layer
    std::size_t not_finite_ = 0;  // shapes taken back for that
    std::size_t clips_ = 0;       // clipPath ids given
    geometry::Vec2 pen_, start_;  // where the path being written stands, and its subpath began
    // Pattern fills drawn solid, by Solid (none counted for its fill),
    // and the limit each reason passed.
    std::size_t solid_[3] = {}, solid_limit_[3] = {};
    std::vector<std::string> notes_;
    std::string scratch_;
};

}  // namespace dxf::picture
