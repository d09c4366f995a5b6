// The --dxf writer: the drawing as read, written back as an ASCII DXF file,
// group by group. The groups of the record being read are held until the
// reading accepts the record, so that a record a fault cut short or
// dropped is never written; memory stays the largest record's. From an
// ASCII drawing each group read unchanged is written as the bytes it was
// read from; a binary group, and a group that a mend changed, in the
// normal form: the code right-aligned in three columns, reals as the
// shortest text that reads back as the same double, integers in decimal,
// chunks as upper-case hex, a string with a control byte in caret form.
#pragma once

#include <string>
#include <string_view>

#include "groups/modern/reader.h"
#include "io/bytes.h"
#include "io/stream.h"
#include "reports/renderer.h"

namespace dxf::modern {

class DxfWriter {
public:
    explicit DxfWriter(Stream& out) : out_(out) {}

    // A drawing starts; bom: its ASCII form began with a byte-order mark,
    // which is written back.
    void begin_drawing(Form form, bool bom);

    // The bytes of the groups read and not yet accepted: the reader of the
    // ASCII form adds each group's bytes here as it reads them.
    Bytes& pending() { return pending_; }
    // Where the group being read starts in pending().
    void mark() { last_ = pending_.size(); }
    // The group just read from an ASCII drawing is in pending(): its last
    // line gets a line end if the file's last line had none.
    void ended_raw() {
        if (first_) [[unlikely]]
            first_line();
        if (pending_.back() != '\n') pending_ += eol();
    }
    // The group just read, in the normal form, in place of what pending()
    // got of it. Its text is followed by kTextPad readable bytes, as a
    // group's text from the reader is.
    void normal(const Group& g);
    // The group just read is not written.
    void drop_last() { pending_.resize(last_); }
    // The groups before the one just read are a whole record that the
    // reading accepted: written.
    void commit();
    // The groups held are dropped, the one just read too.
    void discard() {
        pending_.clear();
        last_ = 0;
    }
    // A section has been opened: what was accepted before it is written.
    // Until then nothing is, so that a file without a drawing writes none.
    void opened();
    // The groups held before the one just read are dropped.
    void drop_held() {
        pending_.erase_front(last_);
        last_ = 0;
    }
    // Everything held is written, the group just read too.
    void flush() {
        emit(pending_.view());
        pending_.clear();
        last_ = 0;
    }
    // The last 90 of the groups held before the one just read, the vertex
    // count of an LWPOLYLINE, written as the count of its vertices read.
    void recount(long long count);
    // The group just read, with another text, in the normal form.
    void replace_last(const Group& g, std::string_view text);
    // Added where a mend needs it: a group in the normal form, written
    // after what has been accepted.
    void add(int code, std::string_view text);
    // The drawing was read to its end: what is held is written, and the
    // 0 EOF that ends the drawing, unless it was read.
    void finish(bool eof_read);
    // The line end that added lines take: the file's first line's.
    std::string_view eol() const { return crlf_ ? "\r\n" : "\n"; }

private:
    void first_line();
    void emit(std::string_view s) {
        if (opened_)
            out_.write(s);
        else
            before_ += s;
    }
    void put_code(std::string& s, int code);

    Stream& out_;
    Form form_ = Form::ascii;
    Bytes pending_;
    std::string before_;  // accepted before a section was opened
    bool opened_ = false;
    std::size_t last_ = 0;
    bool crlf_ = false, first_ = true;
};

// The output of --dxf as the reading sees it: the writer, which the
// reading hands every group, and a renderer that records need not feed.
class DxfReport final : public Renderer {
public:
    explicit DxfReport(Stream& out) : writer_(out) {}
    DxfWriter& writer() { return writer_; }
    void begin_drawing(const DrawingInfo&) override {}
    void comment(std::string_view) override {}
    void entity(Section, const Record&) override {}
    Held holds() const override { return {.spline_points = false, .leader_vertices = false, .lwpolyline_widths = false}; }

private:
    DxfWriter writer_;
};

}  // namespace dxf::modern
