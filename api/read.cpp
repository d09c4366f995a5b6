// The library's entry point: the modern reading of one drawing, as dxf -m
// reads it, told to the program's Handler. The reading hands its records
// to a renderer; here that renderer passes them on as views, and the fault
// and the system's message come from the reading's own state, so that the
// library says exactly what the command line says.
#include <cstring>
#include <memory>

#include "driver/diagnostics.h"
#include "driver/modern.h"
#include "io/source.h"
#include "io/stream.h"

// After the reader's headers: inside namespace dxf their own Input and
// Entity must not meet the library's.
#include "dxf/dxf.h"

namespace dxf {
inline namespace v1 {

namespace {

// The reading's lines for the error stream: the library reports the same
// facts as values instead.
class Discard final : public Sink {
public:
    bool write(const char*, std::size_t) override { return true; }
};

// The program's bytes as a source of the reading, which never seeks in a
// drawing of the modern reading; the program closes what it opened.
class ProgramSource final : public Source {
public:
    explicit ProgramSource(ByteSource& bytes) : bytes_(bytes) {}
    // A count the buffer cannot hold would send the reading past its end.
    long long read(char* buf, std::size_t n) override {
        long long got = bytes_.read(buf, n);
        if (got < -1 || (got > 0 && static_cast<std::size_t>(got) > n)) return -1;
        return got;
    }
    bool seek(long long) override { return false; }
    bool close() override { return true; }

private:
    ByteSource& bytes_;
};

Section section_of(modern::Section s) {
    switch (s) {
    case modern::Section::tables:
        return Section::tables;
    case modern::Section::blocks:
        return Section::blocks;
    case modern::Section::entities:
        break;
    }
    return Section::entities;
}

std::optional<std::array<double, 3>> point(bool has, const double (&p)[3]) {
    if (!has) return std::nullopt;
    return std::array<double, 3>{p[0], p[1], p[2]};
}

}  // namespace

// The renderer that tells the handler; one per reading.
class Reading final : public modern::Renderer {
public:
    explicit Reading(Handler& handler) : handler_(handler) {}

    void begin_drawing(const modern::DrawingInfo& info) override {
        where_ = info.form == modern::Form::ascii ? Where::line : Where::offset;
    }
    void header(const modern::Header& h) override {
        Header out;
        if (h.has_acadver) out.version = h.acadver;
        if (h.has_codepage) out.codepage = h.codepage;
        if (h.has_insunits) out.units = h.insunits;
        out.extmin = point(h.has_extmin, h.extmin);
        out.extmax = point(h.has_extmax, h.extmax);
        handler_.header(out);
    }
    void comment(std::string_view) override {}
    bool wants(modern::Section s) const override { return handler_.wants(section_of(s)); }
    // The library gives no SPLINE points, so the reading keeps none.
    modern::Held holds() const override { return {.spline_points = false, .leader_vertices = false, .lwpolyline_widths = false, .hatch = false}; }
    void entity(modern::Section s, const modern::Record& e) override {
        handler_.entity(Entity(&e, section_of(s), where_));
    }

    Result run(const Input& in) {
        FileOpener files;
        std::unique_ptr<Source> src;
        if (in.bytes_)
            src = std::make_unique<ProgramSource>(*in.bytes_);
        else if (in.stdin_)
            src = files.open_stdin();
        else if (!(src = files.open(in.path_)))
            return {1, std::strerror(files.error())};

        Discard discard;
        Stream err(discard);
        modern::Diagnostics diag{err};
        auto w = std::make_unique<modern::Workspace>();
        hold(w->collector, holds());
        Result r{modern::read_drawing(in.path_, false, *src, *w, *this, diag), {}};
        if (r.status == 2) {
            const modern::Fault& f = w->reader.fault;
            r.message = modern::message(f);
            handler_.fault(Fault{r.message, f.pos, where_});
        } else if (r.status == 1) {
            r.message = std::strerror(src->error());
        }
        if (!src->close() && r.status != 1) r = {1, std::strerror(src->error())};
        return r;
    }

private:
    Handler& handler_;
    Where where_ = Where::line;
};

Result read(const Input& input, Handler& handler) { return Reading(handler).run(input); }

}  // namespace v1
}  // namespace dxf
