// The shape language of the picture: what the drawing frontend hands to a
// backend. Everything DXF-specific is resolved before a shape is handed on:
// the layer it is drawn on (layer 0 inside a block taken from the insert),
// its colour (BYLAYER kept as such, BYBLOCK taken from the insert), block
// inserts expanded and placed, the entity's own coordinate system. Shapes
// are in the plan: world x to the right, y up, z dropped. A backend draws
// them and knows nothing of records; the SVG writer is one, a recorder for
// the tests another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "picture/geometry.h"

namespace dxf::picture {

using geometry::Vec2;

// A colour as drawn, 0xRRGGBB, or kByLayer: that of the layer the shape is
// drawn on.
using Colour = std::uint32_t;
inline constexpr Colour kByLayer = 0x1000000;

// What every shape has.
struct Style {
    std::int32_t layer = 0;  // its place among the layers Backend::finish gets
    Colour colour = kByLayer;
};

// A path's operations, each with its numbers in the path's list, in order.
enum class Op : std::uint8_t { move, line, arc, close, quad, cubic };

// How many numbers each operation takes: a move or line its point (x y);
// an arc the conic arc it follows (c, u and v, 2 each, then start and
// sweep, as in ConicArc) and its end (x y), which is where the path goes
// on from: the end that the arc's parameters give may miss the vertex by
// a rounding; a close none; a quadratic Bezier curve from the current
// point its control point and end, a cubic one its two control points
// and end.
inline constexpr std::size_t kOpNumbers[] = {2, 2, 10, 0, 4, 6};

// Lines, arcs and curves, stroked, or filled (an outline such as a
// SOLID's). A stroke is a hairline, one pixel wide at any zoom, or as wide
// as `width` is in drawing units, its ends cut square and its corners
// mitred, as a wide polyline is drawn. A long path may come in pieces, one
// after the other with no other shape between them: the first piece
// begins it and the last ends it, each with the same style and width. Most
// paths are one piece, which does both.
struct Path {
    Style style;
    bool fill = false;
    std::span<const Op> ops;
    const double* num = nullptr;
    bool begins = true, ends = true;
    double width = 0.0;
};

// A circle, an ellipse or an arc of one: p(t) = c + u cos t + v sin t for
// t from start to start + sweep, sweep in [0, 2 pi], a whole one at 2 pi.
struct ConicArc {
    Style style;
    Vec2 c, u, v;
    double start = 0.0, sweep = 2.0 * geometry::kPi;
};

// A hatch: its boundary, loops of moves, lines, arcs and closes as in a
// Path, filled by the even-odd rule, so that a loop inside another is a
// hole; or, where it is not solid, the lines of its pattern (moves and
// lines, a dot a line of no length) drawn clipped to that fill. A pattern
// fill may be drawn solid instead: `why` says why, with its limit.
enum class Solid : std::uint8_t {
    fill,    // the hatch's own fill (or it is drawn by its pattern)
    dense,   // its pattern would draw more than `limit` dashes
    budget,  // the picture's patterns have drawn their budget of `limit` bytes
};
struct Hatch {
    Style style;
    std::span<const Op> ops;
    const double* num = nullptr;
    bool solid = true;
    std::span<const Op> line_ops;
    const double* line_num = nullptr;
    Solid why = Solid::fill;
    std::size_t limit = 0;
};

// A point, a dot of the same size at any zoom.
struct Dot {
    Style style;
    Vec2 at;
};

// Text: lines of UTF-8 (never none, split by line feeds) in a frame of its
// height, which is that of its capital letters: its origin, the vectors of
// one height along and up the baseline, the first baseline `first` heights
// below the origin and each next one `step` heights below it; the lines
// start, are centred or end at the origin. The backend sets the font so
// that its capitals are one height high.
enum class Anchor : std::uint8_t { start, middle, end };
struct Text {
    Style style;
    Vec2 origin, along, up;
    double first = 0.0, step = 0.0;
    Anchor anchor = Anchor::start;
    std::string_view lines;
};

// Why a block was not drawn, where an insert asked for it: the drawing has
// no such block; it is inserted inside itself; it lies deeper than `limit`
// blocks; the blocks have spent their budget of `limit` bytes.
enum class NotDrawn : std::uint8_t { missing, cycle, depth, budget };
struct BlockNote {
    std::string_view name;  // UTF-8
    NotDrawn why = NotDrawn::missing;
    std::size_t limit = 0;
};

// A layer as drawn: hidden when it is off or frozen, and then nothing is
// drawn on it.
struct Layer {
    std::string name;  // UTF-8
    Colour colour = 0;
    bool hidden = false;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Each shape returns what it added to the picture, which the frontend
    // counts against its budget of blocks: a shape that turns out not to
    // be drawable is counted all the same. The SVG writer counts bytes.
    virtual std::size_t draw_path(const Path& p) = 0;
    virtual std::size_t draw_conic(const ConicArc& c) = 0;
    virtual std::size_t draw_dot(const Dot& d) = 0;
    virtual std::size_t draw_text(const Text& t) = 0;
    virtual std::size_t draw_hatch(const Hatch& h) = 0;
    // Said once for each block and reason.
    virtual void not_drawn(const BlockNote& n) = 0;
    // An insert of a block that has not been read yet is drawn once the
    // drawing has been read, in its place all the same: hold() marks the
    // place among the shapes, and the shapes handed on after fill(n) go to
    // the n-th place marked (from 0), until the next fill; the fills come
    // after every other shape, in the order of the places.
    virtual void hold() = 0;
    virtual void fill(std::size_t place) = 0;
    // The drawing has been read to its end: every layer a shape named, and
    // others, layer 0 first, then those of the LAYER table in its order.
    // The shapes were handed on in the order the picture stacks them, the
    // drawing's own. Not called for a drawing whose reading failed.
    virtual void finish(std::span<const Layer> layers) = 0;
};

}  // namespace dxf::picture
