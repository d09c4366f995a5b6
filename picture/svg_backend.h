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
    template <bool kWide>
    void path_ops(Group& g, const Path& path, geometry::Extents& wide);
    std::size_t end_shape(Group& g, std::size_t since);

    void check(geometry::Vec2 q) { finite_ = finite_ && std::isfinite(q.x) && std::isfinite(q.y); }
    void check(const geometry::Ellipse& el);
    char* arc_to(char* p, geometry::Vec2 c, geometry::Vec2 u, geometry::Vec2 v, double start, double sweep,
                 const geometry::Vec2* end, geometry::Extents& ext);

    Stream& out_;
    std::vector<Group> groups_;
    bool finite_ = true;        // whether the shape being written is
    Chunks::Mark mark_;         // where it began
    geometry::Extents ext_;     // its group's extents before it
    std::size_t not_finite_ = 0;  // shapes taken back for that
    geometry::Vec2 pen_, start_;  // where the path being written stands, and its subpath began
    std::vector<std::string> notes_;
    std::string scratch_;
};

}  // namespace dxf::picture
