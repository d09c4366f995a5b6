// The modern ASCII group reader: a code line and a value line per group.
// A line ends at a line feed, and one carriage return before it (or at the
// end of a last line without one) is dropped; lines and strings are read
// whole; a NUL byte anywhere is malformed; numbers take the strict forms.
// The plain forms of code lines and reals are read here, inline, in one
// pass over their bytes; every other line goes the general way.
#pragma once

#include "groups/modern/reader.h"
#include "io/numbers.h"

namespace dxf::modern {

// The value line of the group whose code is current.
int ascii_value(Reader& r, Group& g);
// A group whose code line is not plain, read from its code line on.
int next_ascii_general(Reader& r);

// Takes the line from in.cur to q when q, the end of a number read in
// place, is where the line ends (a line feed, or CR LF, inside the block).
[[gnu::always_inline]] inline bool take_line(Reader& r, const char* q) {
    Input& in = r.in;
    if (!q) return false;
    if (*q == '\r') ++q;
    if (*q != '\n' || q == in.end) return false;
    in.cur = q + 1;
    ++r.line;
    return true;
}

[[gnu::always_inline]] inline int next_ascii(Reader& r) {
    Group& g = r.g;
    Input& in = r.in;
    if (r.ended) return 0;
    std::int16_t small;
    if (take_line(r, plain_short(in.cur, small))) [[likely]] {
        g.pos = r.line;
        g.code = small;
        g.cls = kModernCodes.of(small);
        if (g.cls == ValueClass::real && take_line(r, plain_decimal(in.cur, g.real))) [[likely]]
            return 1;
        return ascii_value(r, g);
    }
    return next_ascii_general(r);
}

}  // namespace dxf::modern
