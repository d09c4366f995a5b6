// The ASCII group reader: each group is a code line and a value line.
// Lines are read whole, however long; a line's text ends at its line feed or
// at its first NUL byte, whichever comes first.
#include <cstdint>
#include <cstring>

#include "groups/classic/ascii.h"

namespace dxf {

namespace {

std::string_view text_of(const char* b, const char* e) {
    const char* z = static_cast<const char*>(std::memchr(b, 0, static_cast<std::size_t>(e - b)));
    return std::string_view(b, static_cast<std::size_t>((z ? z : e) - b));
}

}  // namespace

[[gnu::noinline]] bool getline_slow(Reader& r) {
    // The block and the spill buffer are about to be reused: move the last
    // line out of their way, since a group dump may still show it. The
    // padding lets the number readers load whole words past the text.
    if (r.last.data() == r.spill.data()) {
        std::size_t n = r.last.size();
        std::swap(r.spill, r.keep);
        r.last = std::string_view(r.keep.data(), n);
    } else {
        r.keep.assign(r.last);
        r.keep.append(kPad, '\0');
        r.last = std::string_view(r.keep.data(), r.keep.size() - kPad);
    }
    r.spill.clear();
    if (!r.in.append_line(r.spill)) return false;
    std::size_t n = r.spill.size();
    r.spill.append(kPad, '\0');
    r.last = text_of(r.spill.data(), r.spill.data() + n);
    return true;
}

bool getline(Reader& r) { return getline_fast(r); }

int ingroup_ascii(Reader& r) { return ingroup_ascii_inline(r); }

int ascii_value(Reader& r, ValueClass cls) {
    Group& g = r.g;
    if (!getline_fast(r)) {
        r.errored = true;
        return 0;
    }
    std::string_view line = r.last;
    switch (cls) {
    case ValueClass::real:
        if (parse_real_padded(line, g.greal)) return 1;
        break;
    case ValueClass::int16:
        if (parse_short_padded(line, g.gint)) return 1;
        break;
    case ValueClass::comment:
        r.err.write(line);
        return 1;
    default:  // strings are read inline; no other class is in the classic table
        break;
    }
    r.errored = true;
    return 0;
}

}  // namespace dxf
