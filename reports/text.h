// The text report of the modern reading: one record per line, every line
// ended, each entity from its own values. The classic kinds keep their
// classic texts; the kinds it reports are the rows of its table in
// reports/text.cpp.
#pragma once

#include "io/stream.h"
#include "reports/renderer.h"

namespace dxf::modern {

class TextReport final : public Renderer {
public:
    explicit TextReport(Stream& out) : out_(out) {}
    void begin_drawing(const DrawingInfo& info) override;
    void comment(std::string_view text) override;
    void entity(Section s, const Record& e) override;
    // A SPLINE is reported by its kind alone.
    Held holds() const override { return {.spline_points = false, .leader_vertices = false, .lwpolyline_widths = false, .hatch = false}; }

    using Report = void (*)(const Record&, Stream&);

private:
    Stream& out_;
    bool headed_ = false;  // a ==> FILE <== line has been written
};

// Writes a string as reports show it: bytes below 0x20 and 0x7F as \xHH.
void write_shown(Stream& out, std::string_view s);

}  // namespace dxf::modern
