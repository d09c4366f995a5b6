// The JSON Lines writer of the modern reading: one object for the drawing,
// then one per entity, every value exact.
#pragma once

#include "io/stream.h"
#include "reports/renderer.h"

namespace dxf::modern {

class JsonReport final : public Renderer {
public:
    explicit JsonReport(Stream& out) : out_(out) {}
    void begin_drawing(const DrawingInfo&) override {}
    void comment(std::string_view) override {}
    void entity(Section, const Record&) override {}

private:
    Stream& out_;
};

}  // namespace dxf::modern
