// The --dxf writer: held groups, accepted records, and the normal form.
#include "reports/dxf.h"

#include <charconv>
#include <cstring>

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

namespace {

// The code lines of the normal form, "  0\n" to "1071\n", made once.
struct CodeLines {
    char text[1072][8] = {};
    unsigned char len[1072] = {};
    constexpr CodeLines() {
        for (int c = 0; c < 1072; ++c) {
            char d[4] = {};
            int n = 0;
            for (int v = c; n == 0 || v > 0; v /= 10) d[n++] = static_cast<char>('0' + v % 10);
            int k = 0;
            for (int pad = n; pad < 3; ++pad) text[c][k++] = ' ';
            while (n > 0) text[c][k++] = d[--n];
            text[c][k++] = '\n';
            len[c] = static_cast<unsigned char>(k);
        }
    }
};
constexpr CodeLines kCodeLines;

}  // namespace

void DxfWriter::normal(const Group& g) {
    if (pending_.size() != last_) pending_.resize(last_);
    // The common groups: the code line and the value line made in one
    // buffer on the stack and appended at once, since growing the string
    // in place would first fill the room with zeros.
    if (!crlf_ && g.code >= 0 && g.code < 1072 && g.cls != ValueClass::binary) [[likely]] {
        std::string_view t = g.text;
        bool number = g.cls == ValueClass::real || g.cls == ValueClass::int16 || g.cls == ValueClass::int32 ||
                      g.cls == ValueClass::int64 || g.cls == ValueClass::boolean;
        unsigned control = 0;
        if (!number)
            for (char c : t) control |= static_cast<unsigned char>(c) < 0x20;
        constexpr std::size_t kShort = 64;
        if (!control && (number || t.size() <= kShort)) {
            char buf[8 + kShort + 32 + kTextPad];
            char* p = buf;
            std::memcpy(p, kCodeLines.text[g.code], 8);
            p += kCodeLines.len[g.code];
            if (g.cls == ValueClass::real) {
                p = format_shortest(p, g.real);
            } else if (number) {
                p = std::to_chars(p, p + 24, g.integer).ptr;
            } else {
                if (!t.empty()) std::memcpy(p, t.data(), t.size());
                p += t.size();
            }
            *p++ = '\n';
            pending_.append(buf, static_cast<std::size_t>(p - buf));
            return;
        }
    }
    // The code line and a number's value line are made in one buffer and
    // appended at once.
    char buf[64 + kTextPad];
    char* p = buf;
    if (!crlf_ && g.code >= 0 && g.code < 1072) [[likely]] {
        std::memcpy(p, kCodeLines.text[g.code], 8);
        p += kCodeLines.len[g.code];
    } else {
        std::string code;
        put_code(code, g.code);
        std::memcpy(p, code.data(), code.size());
        p += code.size();
    }
    std::string_view eol_text = eol();
    switch (g.cls) {
    case ValueClass::real:
        p = format_shortest(p, g.real);
        break;
    case ValueClass::int16:
    case ValueClass::int32:
    case ValueClass::int64:
    case ValueClass::boolean:
        p = std::to_chars(p, p + 24, g.integer).ptr;
        break;
    case ValueClass::binary:
        pending_.append(buf, static_cast<std::size_t>(p - buf));
        p = buf;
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
        pending_.append(buf, static_cast<std::size_t>(p - buf));
        p = buf;
        std::string_view t = g.text;
        unsigned control = 0;
        for (char c : t) control |= static_cast<unsigned char>(c) < 0x20;
        if (!control) [[likely]] {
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
    std::memcpy(p, eol_text.data(), eol_text.size());
    p += eol_text.size();
    pending_.append(buf, static_cast<std::size_t>(p - buf));
}

void DxfWriter::recount(long long count) {
    // The held groups are pairs of lines: the last whose code is 90.
    std::size_t at = 0, found = std::string::npos, found_end = 0;
    while (at < last_) {
        std::size_t code_end = pending_.find('\n', at);
        if (code_end == std::string::npos || code_end >= last_) break;
        std::size_t value_end = pending_.find('\n', code_end + 1);
        if (value_end == std::string::npos || value_end >= last_) break;
        std::string_view code(pending_.data() + at, code_end - at);
        while (!code.empty() && (code.back() == '\r' || code.back() == ' ' || code.back() == '\t')) code.remove_suffix(1);
        while (!code.empty() && (code.front() == ' ' || code.front() == '\t')) code.remove_prefix(1);
        if (code == "90" || code == "+90") {
            found = at;
            found_end = value_end + 1;
        }
        at = value_end + 1;
    }
    if (found == std::string::npos) return;
    std::string group;
    put_code(group, 90);
    group += std::to_string(count);
    group += eol();
    pending_.replace(found, found_end - found, group);
    last_ += group.size();
    last_ -= found_end - found;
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
