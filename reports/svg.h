// The SVG writer of the modern reading: a plan view of the drawing's
// ENTITIES, block inserts drawn from the BLOCKS section, each layer of the
// LAYER table a group with its colour. The document is held until the
// drawing has been read to its end and written whole then, or not at all.
#pragma once

#include <cstddef>
#include <memory>

#include "io/stream.h"
#include "reports/renderer.h"

namespace dxf::modern {

class SvgReport final : public Renderer {
public:
    explicit SvgReport(Stream& out);
    ~SvgReport() override;
    SvgReport(const SvgReport&) = delete;
    SvgReport& operator=(const SvgReport&) = delete;

    void begin_drawing(const DrawingInfo& info) override;
    void header(const Header& h) override;
    void comment(std::string_view) override {}
    bool wants(Section) const override { return true; }
    void entity(Section s, const Record& e) override;
    void end_section(Section s) override;
    void end_drawing(int status) override;

    // A block nested deeper than this is not drawn.
    static constexpr int kMaxDepth = 32;
    // All inserts together draw at most this many bytes of the document
    // from blocks, with kVisitCost more for every copy of a block and every
    // shape of a block met, drawn or not: an array insert, or blocks that
    // each insert the next many times, can ask for copies without end.
    static constexpr std::size_t kBlockBudget = std::size_t{1} << 27;
    static constexpr std::size_t kVisitCost = 32;

    struct Drawing;

private:
    Stream& out_;
    std::unique_ptr<Drawing> d_;
};

}  // namespace dxf::modern
