// HATCH as the frontend draws it: its boundary paths (polylines with
// bulges, and edges: lines, circular and elliptic arcs, splines) as one
// path of closed loops in a sketch item, with what its fill needs; and,
// once that path is placed in the plan, the lines of its pattern over the
// box around it. Nothing here writes SVG: the frontend hands both to the
// backend as one Hatch shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "entities/modern/record.h"
#include "picture/geometry.h"
#include "picture/shapes.h"
#include "picture/sketch.h"
#include "picture/spline.h"

namespace dxf::picture {

// A pattern that would draw more dashes than this over the box around its
// boundary (each continuous line, dash and dot one) is drawn solid: lines
// 1e-300 apart cost no more time or bytes than this many dashes do.
inline constexpr std::size_t kMaxPatternDashes = 20000;

// A spline edge of a higher degree than a SPLINE's curve takes is drawn
// along its control polygon.
inline constexpr int kMaxSplineDegree = SplinePath::kMaxDegree;
// The chords a spline edge is drawn with in each span between its knots.
inline constexpr int kSplineChords = 16;

// The numbers of a hatch item, before its boundary's (which are a path's):
// 1 when it is filled solid, 0 by its pattern; its own colour, 0xRRGGBB,
// or -1 for the entity's; how many lines its pattern has, then each line's
// base point, its direction (one unit of its dashes along it) and its
// offset to the next line, 3 numbers each in world coordinates and 2 in
// the plan, the count of its dashes and the dashes.
inline constexpr std::size_t kHatchHead = 3;

// Adds the item of a HATCH record to a sketch.
class HatchBuilder {
public:
    // Nothing is added for a hatch without a boundary, or with neither a
    // solid fill, a gradient nor pattern lines. Cold, so out of line and
    // small: the frontend's switch over every entity is compiled as it is
    // without it (what a hatch costs lies in writing it, not here).
    [[gnu::cold]] void build(Builder b, const modern::Record& e);

    // An edge of a path in the hatch's own coordinates, as it runs from a
    // to b: a line, a conic arc (p(t) = c + u cos t + v sin t from t0 over
    // a signed sweep), or a spline's points.
    struct Edge {
        enum class Form : std::uint8_t { line, arc, points } form = Form::line;
        bool reversed = false;  // points: run from the last to the first
        Vec2 a, b;
        Vec2 c, u, v;
        double t0 = 0.0, sweep = 0.0;
        std::size_t first = 0, count = 0;  // points: in points_
    };

private:
    void edge_path(Builder& b, const modern::Hatch& h, const modern::HatchPath& path);
    void spline(const modern::Hatch& h, const modern::HatchEdge& edge);

    Affine ocs_;
    double z_ = 0.0;
    std::vector<Edge> edges_;
    std::vector<Vec2> points_;
};

// A line of a pattern in the plan: its base point, its direction (one unit
// of its dashes along it) and its offset to the next line; dashes as DXF
// gives them, positive drawn, negative a gap, 0 a dot; none: continuous.
struct PatternLine {
    Vec2 base, along, offset;
    std::span<const double> dashes;
};

enum class PatternFill : std::uint8_t {
    drawn,       // its lines were added
    dense,       // it would draw more than kMaxPatternDashes: nothing added
    not_finite,  // its numbers overflow a double: nothing added
};

// Adds the lines of the pattern that cross the box, as moves and lines,
// two numbers each (a dot a line of no length), to ops and num. The lines
// of a pattern are counted before any is drawn.
PatternFill pattern_lines(const geometry::Extents& box, std::span<const PatternLine> lines, std::vector<Op>& ops,
                          std::vector<double>& num);

// The box around a path in the plan, its numbers as kOpNumbers gives them.
geometry::Extents path_extents(std::span<const Op> ops, const double* num);

}  // namespace dxf::picture
