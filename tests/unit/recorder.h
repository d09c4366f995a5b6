// The modern reading of a drawing into a picture frontend that draws to a
// RecordingBackend, for the tests of what the frontend hands the backend.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driver/modern.h"
#include "io/stream.h"
#include "piece_source.h"
#include "picture/frontend.h"
#include "recording_backend.h"

namespace dxf::picture {

// The modern reading into a frontend that draws to a recorder.
class Recorder final : public modern::Renderer {
public:
    RecordingBackend rec;

    void begin_drawing(const modern::DrawingInfo& info) override {
        front_ = std::make_unique<Frontend>(rec);
        front_->begin(*info.decoder);
    }
    void header(const modern::Header& h) override { front_->header(h); }
    void comment(std::string_view) override {}
    bool wants(modern::Section) const override { return true; }
    void entity(modern::Section s, const modern::Record& e) override { front_->record(s, e); }
    void end_section(modern::Section s) override { front_->end_section(s); }
    void end_drawing(int status) override {
        if (status == 0) front_->finish();
        front_.reset();
    }

private:
    std::unique_ptr<Frontend> front_;
};

// Reads a drawing that must read without a word on the error stream, and
// draws it whole into the recorder.
inline void draw(Recorder& r, const std::string& bytes) {
    StringSink sink;
    Stream err(sink);
    modern::Diagnostics diag{err};
    auto w = std::make_unique<modern::Workspace>();
    hold(w->collector, r.holds());
    PieceSource src(bytes);
    ASSERT_EQ(modern::read_drawing("in.dxf", false, src, *w, r, diag), 0);
    err.flush();
    ASSERT_EQ(sink.data, "");
    ASSERT_TRUE(r.rec.finished);
}

}  // namespace dxf::picture
