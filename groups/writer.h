// A DXF group writer for the fuzz targets and the benchmark generator: each
// group goes into every form asked for at once, so the twins hold the same
// groups and the same doubles. The tool itself never writes DXF.
//
// Forms: ASCII (the code right-aligned in three columns, the value on the
// next line); classic binary (one code byte, codes 0-255 only, as the classic
// report reads it); R12 binary (one code byte; 255 and then the code in two
// bytes for codes from 255 up); R13 binary (two-byte codes). Every binary
// value is little-endian, assembled byte by byte.
#pragma once

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "groups/lead_in.h"
#include "io/hex.h"

namespace dxf {

enum class Form { ascii, classic, r12, r13 };


class GroupWriter {
public:
    // Each binary form starts with its lead-in.
    explicit GroupWriter(std::initializer_list<Form> forms, std::string_view eol = "\n") : eol_(eol) {
        for (Form f : forms) on_[at(f)] = true;
        for (Form f : {Form::classic, Form::r12, Form::r13})
            if (on_[at(f)]) out_[at(f)] = kBinaryLeadIn;
    }

    // The bytes written so far in one form; callers write them out and
    // clear them as they like.
    std::string& operator[](Form f) { return out_[at(f)]; }
    std::string_view eol() const { return eol_; }
    void clear() {
        for (auto& s : out_) s.clear();
    }

    // The R12 form writes the next code escaped (255 and two bytes) even
    // when it is below 255, as readers must accept.
    void escape_next() { escape_ = true; }

    void str(int c, std::string_view v) {
        // An R12 file whose first record is code 0 with an empty string would
        // begin with two zero bytes, which mark the R13 form: escape it.
        if (first_ && c == 0 && v.empty()) escape_ = true;
        code(c);
        if (on_[at(Form::ascii)]) line(v);
        binaries([v](std::string& b) {
            b += v;
            b += '\0';
        });
    }

    // Written so that it reads back as the same double.
    void real(int c, double v) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
        real_as(c, v, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    }
    // The ASCII form gets the text as it is, the binary forms its value: a
    // decimal number as from_chars reads it (no leading '+').
    void real(int c, std::string_view text) {
        double v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        real_as(c, v, text);
    }

    void int16(int c, std::int16_t v) { integer(c, v, 2); }
    void int32(int c, std::int32_t v) { integer(c, v, 4); }
    void int64(int c, std::int64_t v) { integer(c, v, 8); }
    void boolean(int c, std::uint8_t v) { integer(c, v, 1); }

    // ASCII: hex digit pairs; binary: a length byte and the bytes. A chunk
    // holds at most 255 bytes: the rest is left out in every form.
    void chunk(int c, std::string_view bytes) {
        if (bytes.size() > 255) bytes = bytes.substr(0, 255);
        code(c);
        if (on_[at(Form::ascii)]) {
            std::string& a = out_[at(Form::ascii)];
            for (char ch : bytes) {
                auto u = static_cast<unsigned char>(ch);
                a += hex_upper(u >> 4);
                a += hex_upper(u);
            }
            a += eol_;
        }
        binaries([bytes](std::string& b) {
            b += static_cast<char>(bytes.size());
            b += bytes;
        });
    }

    // A 999 comment: the binary forms have none.
    void comment(std::string_view text) {
        if (!on_[at(Form::ascii)]) return;
        out_[at(Form::ascii)] += "999";
        out_[at(Form::ascii)] += eol_;
        line(text);
    }

    // A code alone, for a value that the caller writes by hand.
    void code(int c) {
        if (on_[at(Form::ascii)]) {
            char buf[16];
            auto r = std::to_chars(buf, buf + sizeof buf, c);
            auto n = static_cast<std::size_t>(r.ptr - buf);
            std::string& a = out_[at(Form::ascii)];
            if (n < 3) a.append(3 - n, ' ');
            a.append(buf, n);
            a += eol_;
        }
        auto u = static_cast<std::uint16_t>(c);
        if (on_[at(Form::classic)]) out_[at(Form::classic)] += static_cast<char>(u & 0xff);
        if (on_[at(Form::r12)]) {
            std::string& b = out_[at(Form::r12)];
            if (u >= 255 || escape_) {
                b += '\xff';
                put_le(b, u, 2);
            } else {
                b += static_cast<char>(u);
            }
        }
        if (on_[at(Form::r13)]) put_le(out_[at(Form::r13)], u, 2);
        escape_ = false;
        first_ = false;
    }

private:
    static constexpr std::size_t at(Form f) { return static_cast<std::size_t>(f); }

    // Calls fn with the buffer of each binary form that is written.
    template <class F>
    void binaries(F fn) {
        for (Form f : {Form::classic, Form::r12, Form::r13})
            if (on_[at(f)]) fn(out_[at(f)]);
    }

    static void put_le(std::string& b, std::uint64_t u, int n) {
        for (int i = 0; i < n; ++i) b += static_cast<char>(u >> (8 * i) & 0xff);
    }

    void line(std::string_view v) {
        std::string& a = out_[at(Form::ascii)];
        a += v;
        a += eol_;
    }

    void real_as(int c, double v, std::string_view text) {
        code(c);
        if (on_[at(Form::ascii)]) line(text);
        auto u = std::bit_cast<std::uint64_t>(v);
        binaries([u](std::string& b) { put_le(b, u, 8); });
    }

    template <class T>
    void integer(int c, T v, int width) {
        code(c);
        if (on_[at(Form::ascii)]) {
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, v);
            line(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
        }
        // Two's complement, so a negative value keeps its low bytes.
        auto u = static_cast<std::uint64_t>(v);
        binaries([u, width](std::string& b) { put_le(b, u, width); });
    }

    std::string out_[4];
    bool on_[4] = {};
    std::string_view eol_;
    bool escape_ = false;
    bool first_ = true;
};

}  // namespace dxf
