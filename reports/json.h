// The JSON Lines writer of the modern reading: one object for the drawing,
// then one per layer, block and entity in file order, every number exact
// and every string UTF-8. A POLYLINE with its vertices and an INSERT with
// its attributes are one object each, written once the sequence is whole.
#pragma once

#include <memory>

#include "io/stream.h"
#include "reports/renderer.h"

namespace dxf::modern {

class JsonReport final : public Renderer {
public:
    explicit JsonReport(Stream& out);
    ~JsonReport() override;
    void begin_drawing(const DrawingInfo& info) override;
    void header(const Header& h) override;
    void comment(std::string_view) override {}
    void entity(Section s, const Record& e) override;
    Held holds() const override { return {}; }
    // Layers and blocks are in the stream too.
    bool wants(Section) const override { return true; }
    void end_section(Section s) override;
    void end_drawing(int status) override;
    void mend(long long pos, std::string_view what) override;
    void fault(long long pos, std::string_view message) override;

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Writes v as std::to_chars(p, p + 32, v) does: the shortest text that
// reads back as v, fixed or scientific, whichever is shorter. The end of
// the text (at most 24 bytes).
char* format_shortest(char* p, double v);

}  // namespace dxf::modern
