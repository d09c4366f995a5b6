// The --dxf writer: held groups, accepted records, and the normal form.
#include "reports/dxf.h"

#include <charconv>

#include "io/hex.h"
#include "reports/json.h"

namespace dxf::modern {

void DxfWriter::begin_drawing(Form form, bool bom) {
    form_ = form;
    pending_.clear();
    last_ = 0;
    crlf_ = false;
    first_ = form == Form::ascii;
    opened_ = false;
    before_.clear();
    if (bom) before_ = "\xEF\xBB\xBF";
}

void DxfWriter::opened() {
    if (opened_) return;
    opened_ = true;
    out_.write(before_);
    before_.clear();
}

// The first line read sets the line end of every line added.
void DxfWriter::first_line() {
    std::size_t lf = pending_.find('\n', last_);
    crlf_ = lf != std::string::npos && lf > last_ && pending_[lf - 1] == '\r';
    first_ = false;
}

void DxfWriter::put_code(std::string& s, int code) {
    char buf[16];
    char* e = std::to_chars(buf, buf + sizeof buf, code).ptr;
    for (auto n = e - buf; n < 3; ++n) s += ' ';
    s.append(buf, e);
    s += eol();
}

void DxfWriter::normal(const Group& g) {
    pending_.resize(last_);
    if (first_) first_ = false;  // a mended first group: the line end stays LF
    put_code(pending_, g.code);
    char buf[32 + kTextPad];
    switch (g.cls) {
    case ValueClass::real:
        pending_.append(buf, format_shortest(buf, g.real));
        break;
    case ValueClass::int16:
    case ValueClass::int32:
    case ValueClass::int64:
    case ValueClass::boolean:
        pending_.append(buf, std::to_chars(buf, buf + sizeof buf, g.integer).ptr);
        break;
    case ValueClass::binary:
        // ASCII keeps a chunk as its hex digits, binary as its bytes.
        if (form_ == Form::ascii) {
            for (char c : g.text) pending_ += c >= 'a' && c <= 'f' ? static_cast<char>(c - 0x20) : c;
        } else {
            for (char c : g.text) {
                auto u = static_cast<unsigned char>(c);
                pending_ += hex_upper(u >> 4);
                pending_ += hex_upper(u);
            }
        }
        break;
    default: {
        std::string_view t = g.text;
        bool control = false;
        for (char c : t) control = control || static_cast<unsigned char>(c) < 0x20;
        if (!control) {
            pending_ += t;
            break;
        }
        // DXF's caret form, which DXF programs read back: ^J for a line
        // feed, ^  for a caret.
        for (char c : t) {
            auto u = static_cast<unsigned char>(c);
            if (u < 0x20) {
                pending_ += '^';
                pending_ += static_cast<char>(u + 0x40);
            } else if (c == '^') {
                pending_ += "^ ";
            } else {
                pending_ += c;
            }
        }
        break;
    }
    }
    pending_ += eol();
}

void DxfWriter::commit() {
    emit(std::string_view(pending_.data(), last_));
    pending_.erase(0, last_);
    last_ = 0;
}

void DxfWriter::add(int code, std::string_view text) {
    std::string s;
    put_code(s, code);
    s += text;
    s += eol();
    emit(s);
}

void DxfWriter::finish(bool eof_read) {
    flush();
    if (!eof_read) add(0, "EOF");
}

}  // namespace dxf::modern
