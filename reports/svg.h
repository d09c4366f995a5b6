// The SVG writer of the modern reading: a plan view of the drawing.
#pragma once

#include "io/stream.h"
#include "reports/renderer.h"

namespace dxf::modern {

class SvgReport final : public Renderer {
public:
    explicit SvgReport(Stream& out) : out_(out) {}
    void begin_drawing(const DrawingInfo&) override {}
    void comment(std::string_view) override {}
    void entity(Section, const Record&) override {}

private:
    Stream& out_;
};

}  // namespace dxf::modern
