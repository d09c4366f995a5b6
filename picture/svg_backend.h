// The SVG backend of the picture: shapes in the plan to the text of an SVG
// 1.1 document, the plan's y up turned into the document's y down. Each
// layer is a group whose text grows as its shapes come; the view box is
// the extent of what the shown layers hold. The document is written whole
// when the drawing has been read to its end, or not at all.
#pragma once

#include <cmath>
#include <cstddef>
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
    // Writes the document.
    void finish(std::span<const Layer> layers) override;

private:
    // What a layer's group holds.
    struct Group {
        Chunks svg;
        geometry::Extents ext;
    };
    Group& group(int layer) {
        auto i = static_cast<std::size_t>(layer);
        if (i >= groups_.size()) groups_.resize(i + 1);
        return groups_[i];
    }
    // A shape starts, and ends: taken back when it came out not finite.
    void begin_shape(Group& g);
    std::size_t end_shape(Group& g, std::size_t since);

    void check(geometry::Vec2 q) { finite_ = finite_ && std::isfinite(q.x) && std::isfinite(q.y); }
    void check(const geometry::Ellipse& el);
    char* arc_to(char* p, geometry::Vec2 c, geometry::Vec2 u, geometry::Vec2 v, double start, double sweep,
                 const geometry::Vec2* end, geometry::Extents& ext);
    // A path's operations, as the text of its d, their extent added to ext.
    void path_ops(Chunks& svg, std::span<const Op> ops, const double* n, geometry::Extents& ext);

    Stream& out_;
    std::vector<Group> groups_;
    bool finite_ = true;        // whether the shape being written is
    Chunks::Mark mark_;         // where it began
    geometry::Extents ext_;     // its group's extents before it
    std::size_t not_finite_ = 0;  // shapes taken back for that
    std::size_t clips_ = 0;       // clipPath ids given
    // Pattern fills drawn solid, by Solid (none counted for its fill),
    // and the limit each reason passed.
    std::size_t solid_[3] = {}, solid_limit_[3] = {};
    std::vector<std::string> notes_;
    std::string scratch_;
};

}  // namespace dxf::picture
