// The SVG writer of the modern reading: a plan view of the drawing's
// ENTITIES, block inserts drawn from the BLOCKS section, each layer of the
// LAYER table a group with its colour. The picture's frontend reads the
// records and its SVG backend writes them; the document is held until the
// drawing has been read to its end and written whole then, or not at all.
#pragma once

#include <cstddef>
#include <memory>

#include "io/stream.h"
#include "picture/frontend.h"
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
    // A SPLINE's lists, a LEADER's vertices, an LWPOLYLINE's widths and a
    // HATCH's parts are all drawn.
    Held holds() const override { return {}; }
    void entity(Section s, const Record& e) override;
    void end_section(Section s) override;
    void end_drawing(int status) override;

    // The frontend's limits on blocks (picture/frontend.h).
    static constexpr int kMaxDepth = picture::Frontend::kMaxDepth;
    static constexpr std::size_t kBlockBudget = picture::Frontend::kBlockBudget;
    static constexpr std::size_t kVisitCost = picture::Frontend::kVisitCost;

    struct Drawing;

private:
    Stream& out_;
    std::unique_ptr<Drawing> d_;
};

}  // namespace dxf::modern
