// The drawing frontend of the picture: it reads the records of the modern
// reading once and resolves all that is DXF's (the LAYER table and its
// layers off or frozen, colour numbers with BYLAYER and BYBLOCK, block
// definitions and their inserts, nested, in arrays, within the limits of
// depth and of a budget, text values and frames, polylines, each kind's
// geometry in its own coordinate system), and hands a backend plain shapes
// in the plan (picture/shapes.h).
#pragma once

#include "io/encoding.h"

#include <cstddef>
#include <memory>

#include "entities/modern/record.h"
#include "picture/shapes.h"
#include "reports/renderer.h"

namespace dxf::picture {

class Frontend {
public:
    // A drawing starts: its shapes go to `out`.
    explicit Frontend(Backend& out);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // The drawing's decoder, by which its strings are read (reset from its
    // HEADER by the reading); it outlives the drawing's records.
    void begin(TextDecoder& decoder);
    // The drawing's HEADER, where it has one: the size of arrowheads.
    void header(const modern::Header& h);
    // A record of TABLES (a LAYER), of BLOCKS (BLOCK, its entities, ENDBLK)
    // or an entity of ENTITIES.
    void record(modern::Section s, const modern::Record& e);
    // A section has ended: a block or POLYLINE it leaves open ends with it.
    void end_section(modern::Section s);
    // The drawing has been read to its end: what waited for it is drawn,
    // and the backend is given the layers.
    void finish();

    // A block nested deeper than this is not drawn.
    static constexpr int kMaxDepth = 32;
    // All inserts together draw at most this much of the picture (as the
    // backend counts it) from blocks, with kVisitCost more for every copy
    // of a block and every shape of a block met, drawn or not: an array
    // insert, or blocks that each insert the next many times, can ask for
    // copies without end.
    static constexpr std::size_t kBlockBudget = std::size_t{1} << 27;
    static constexpr std::size_t kVisitCost = 32;
    // The lines of all hatch patterns together draw at most this much of
    // the picture, as the backend counts it; later patterns are drawn
    // solid. Each pattern is limited to kMaxPatternDashes (picture/hatch.h)
    // as well, but a drawing may have many.
    static constexpr std::size_t kPatternBudget = std::size_t{1} << 27;

private:
    struct Drawing;
    std::unique_ptr<Drawing> d_;
};

}  // namespace dxf::picture
