// The SVG writer: the picture's frontend, drawing to its SVG backend, for
// one drawing at a time.
#include "reports/svg.h"

#include "picture/frontend.h"
#include "picture/svg_backend.h"

namespace dxf::modern {

struct SvgReport::Drawing {
    explicit Drawing(Stream& out) : svg(out), frontend(svg) {}
    picture::SvgBackend svg;
    picture::Frontend frontend;
};

SvgReport::SvgReport(Stream& out) : out_(out) {}
SvgReport::~SvgReport() = default;

void SvgReport::begin_drawing(const DrawingInfo& info) {
    d_ = std::make_unique<Drawing>(out_);
    d_->frontend.begin(*info.decoder);
}

void SvgReport::header(const Header& h) { d_->frontend.header(h); }

void SvgReport::entity(Section s, const Record& e) { d_->frontend.record(s, e); }

void SvgReport::end_section(Section s) { d_->frontend.end_section(s); }

// Nothing is written for a drawing whose reading failed.
void SvgReport::end_drawing(int status) {
    if (status == 0) d_->frontend.finish();
    d_.reset();
}

}  // namespace dxf::modern
