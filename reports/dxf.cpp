// The --dxf writer: held groups, accepted records, and the normal form.
#include "reports/dxf.h"

#include <charconv>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    std::size_t lf = pending_.view().find('\n', last_);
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

// Room for a number's text: at most 24 bytes, and format_shortest stores
// whole words that reach up to 32 bytes from where it starts.
constexpr std::size_t kNumber = 32;

// Whether a text holds a control byte, which the normal form writes in
// caret form. A group's text is followed by kTextPad readable bytes, so it
// is read 16 bytes at a time, and the bytes past its end not counted.
bool has_control(std::string_view t) {
    static_assert(kTextPad >= 16);
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(0x20);
    for (std::size_t i = 0; i < t.size(); i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data() + i));
        // A byte below 0x20 is not its maximum with 0x20.
        auto below = static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, space), v))) & 0xFFFFu;
        std::size_t left = t.size() - i;
        if (left < 16) below &= (1u << left) - 1;
        if (below) return true;
    }
    return false;
#else
    unsigned control = 0;
    for (char c : t) control |= static_cast<unsigned char>(c) < 0x20;
    return control;
#endif
}

// A group's text copied 16 bytes at a time, its padding too: the room
// behind the destination holds kTextPad bytes more than the text.
void copy_padded(char* to, std::string_view t) {
    for (std::size_t i = 0; i < t.size(); i += 16) std::memcpy(to + i, t.data() + i, 16);
}

}  // namespace

void DxfWriter::normal(const Group& g) {
    pending_.resize(last_);
    // The common groups: the code line and the value line made straight
    // into the held bytes.
    if (!crlf_ && g.code >= 0 && g.code < 1072 && g.cls != ValueClass::binary) [[likely]] {
        std::string_view t = g.text;
        bool number = g.cls == ValueClass::real || g.cls == ValueClass::int16 || g.cls == ValueClass::int32 ||
                      g.cls == ValueClass::int64 || g.cls == ValueClass::boolean;
        if (number || !has_control(t)) {
            char* p = pending_.room(8 + (number ? kNumber : t.size() + kTextPad) + 1);
            std::memcpy(p, kCodeLines.text[g.code], 8);
            p += kCodeLines.len[g.code];
            if (g.cls == ValueClass::real) {
                p = format_shortest(p, g.real);
            } else if (number) {
                p = std::to_chars(p, p + 24, g.integer).ptr;
            } else {
                copy_padded(p, t);
                p += t.size();
            }
            *p++ = '\n';
            pending_.wrote(p);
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
        if (!has_control(t)) [[likely]] {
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

void DxfWriter::replace_last(const Group& g, std::string_view text) {
    // normal() reads a text with its padding: the new one gets its own.
    std::string padded(text);
    padded.append(kTextPad, '\0');
    Group m = g;
    m.text = std::string_view(padded).substr(0, text.size());
    normal(m);
}

void DxfWriter::recount(long long count) {
    // The held groups are pairs of lines: the last whose code is 90.
    std::size_t at = 0, found = std::string::npos, found_end = 0;
    std::string_view held = pending_.view();
    while (at < last_) {
        std::size_t code_end = held.find('\n', at);
        if (code_end == std::string::npos || code_end >= last_) break;
        std::size_t value_end = held.find('\n', code_end + 1);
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
    std::string rest(held.substr(found_end));
    pending_.resize(found);
    pending_ += group;
    pending_ += rest;
    last_ += group.size();
    last_ -= found_end - found;
}

void DxfWriter::commit() {
    emit(pending_.view().substr(0, last_));
    pending_.erase_front(last_);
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
