// The ASCII group reader's fast path, inline so that the entity collector's
// loop reads a plain group without a call: a code line and a real read in
// place in one pass; every other line goes the general way.
#pragma once

#include <cstdint>
#include <cstring>

#include "groups/classic/reader.h"
#include "groups/scan.h"
#include "io/numbers.h"

namespace dxf {

// A line that is not whole in the current block, or the end of the input.
bool getline_slow(Reader& r);

// Most lines lie whole inside the block.
[[gnu::always_inline]] inline bool getline_fast(Reader& r) {
    Input& in = r.in;
    const char* stop = find_stop(in.cur);
    if (stop != in.end) [[likely]] {
        const char* lf = stop;
        if (*stop == '\0') [[unlikely]]
            lf = static_cast<const char*>(std::memchr(stop, '\n', static_cast<std::size_t>(in.end - stop) + 1));
        if (lf != in.end) {
            r.last = std::string_view(in.cur, static_cast<std::size_t>(stop - in.cur));
            in.cur = lf + 1;
            return true;
        }
    }
    return getline_slow(r);
}

// Takes the line [in.cur, end) when it ends at end, a line feed inside the
// block: a number read in place then ends where its line does.
[[gnu::always_inline]] inline bool take_line(Reader& r, const char* end) {
    Input& in = r.in;
    if (!end || *end != '\n' || end == in.end) return false;
    r.last = std::string_view(in.cur, static_cast<std::size_t>(end - in.cur));
    in.cur = end + 1;
    return true;
}

// The value line, the general way, of a group whose code is read and whose
// value is no string (those are read inline).
int ascii_value(Reader& r, ValueClass cls);

[[gnu::always_inline]] inline int ingroup_ascii_inline(Reader& r) {
    Input& in = r.in;
    Group& g = r.g;
    std::int16_t code;
    if (!take_line(r, plain_short(in.cur, code))) [[unlikely]] {
        if (!getline_fast(r)) return 0;
        if (!parse_short_padded(r.last, code)) {
            r.errored = true;
            return 0;
        }
    }
    g.gcode = code;
    // A negative code has no value class; its value line stays unread.
    if (code < 0) [[unlikely]] {
        r.errored = true;
        return 0;
    }
    ValueClass cls = class_of(code);
    if (cls == ValueClass::string) {
        if (!getline_fast(r)) [[unlikely]] {
            r.errored = true;
            return 0;
        }
        g.gtext_len = keep_text(g.gtext, r.last.data(), r.last.size());  // lines have padding behind them
        return 1;
    }
    if (cls == ValueClass::real) {
        double v;
        if (take_line(r, plain_decimal(in.cur, v))) [[likely]] {
            g.greal = v;
            return 1;
        }
    }
    return ascii_value(r, cls);
}

}  // namespace dxf
