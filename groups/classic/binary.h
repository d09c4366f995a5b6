// The binary group reader's fast path, inline so that the entity
// collector's loop reads a group without a call: a code byte, then a value
// that lies whole in the block; a value across the block's end, or a long
// string, goes the general way.
#pragma once

#include <cstdint>
#include <cstring>

#include "groups/classic/reader.h"
#include "groups/scan.h"

namespace dxf {

// The value of the group whose code is read, the general way.
int binary_value(Reader& r, ValueClass cls);

[[gnu::always_inline]] inline int ingroup_binary_inline(Reader& r) {
    Input& in = r.in;
    Group& g = r.g;
    if (in.end - in.cur < 9) [[unlikely]] {
        if (!gettype(r, g.gcode)) return 0;
        return binary_value(r, class_of(g.gcode));
    }
    g.gcode = static_cast<unsigned char>(*in.cur++);
    ValueClass cls = class_of(g.gcode);
    // The block holds the code and 8 more bytes: a real, an integer or a
    // string of up to 7 characters is read from them at once, little-endian.
    if (cls == ValueClass::real) {
        std::uint64_t u = load_le<8>(in.cur);
        std::memcpy(&g.greal, &u, sizeof u);
        in.cur += 8;
        return 1;
    }
    if (cls == ValueClass::int16) {
        g.gint = static_cast<std::int16_t>(static_cast<std::uint16_t>(load_le<2>(in.cur)));
        in.cur += 2;
        return 1;
    }
    if (cls == ValueClass::string) {
        std::size_t len = nul_in_word(in.cur);
        if (len < 8) {
            std::memcpy(g.gtext, in.cur, 8);
            g.gtext[len] = '\0';
            g.gtext_len = len;
            in.cur += len + 1;
            return 1;
        }
    }
    return binary_value(r, cls);
}

}  // namespace dxf
