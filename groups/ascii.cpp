// The ASCII group reader: each group is a code line and a value line.
// Lines are read whole, however long; a line's text ends at its line feed or
// at its first NUL byte, whichever comes first.
#include <cstring>

#include "groups/reader.h"
#include "io/numbers.h"

namespace dxf {

namespace {

std::string_view text_of(const char* b, const char* e) {
    const char* z = static_cast<const char*>(std::memchr(b, 0, static_cast<std::size_t>(e - b)));
    return std::string_view(b, static_cast<std::size_t>((z ? z : e) - b));
}

// A line that is not whole in the current block, or the end of the input.
bool getline_slow(Reader& r, std::string_view& line) {
    Input& in = r.in;
    // The block and the spill buffer are about to be reused: move the last
    // line out of their way, since a group dump may still show it.
    if (r.last.data() == r.spill.data()) {
        std::size_t n = r.last.size();
        std::swap(r.spill, r.keep);
        r.last = std::string_view(r.keep.data(), n);
    } else {
        r.keep.assign(r.last);
        r.last = r.keep;
    }
    r.spill.clear();
    bool any = false;
    for (;;) {
        if (in.cur == in.end && !in.refill()) break;
        any = true;
        auto* lf = static_cast<const char*>(
            std::memchr(in.cur, '\n', static_cast<std::size_t>(in.end - in.cur)));
        if (lf) {
            r.spill.append(in.cur, lf);
            in.cur = lf + 1;
            break;
        }
        r.spill.append(in.cur, in.end);
        in.cur = in.end;
    }
    if (!any) return false;
    line = text_of(r.spill.data(), r.spill.data() + r.spill.size());
    r.last = line;
    return true;
}

}  // namespace

bool getline(Reader& r, std::string_view& line) {
    Input& in = r.in;
    if (in.cur != in.end) {
        auto* lf = static_cast<const char*>(
            std::memchr(in.cur, '\n', static_cast<std::size_t>(in.end - in.cur)));
        if (lf) {
            line = text_of(in.cur, lf);
            in.cur = lf + 1;
            r.last = line;
            return true;
        }
    }
    return getline_slow(r, line);
}

int ingroup_ascii(Reader& r) {
    std::string_view line;
    if (!getline(r, line)) return 0;
    std::int16_t code;
    if (!parse_short(line, code)) {
        r.errored = true;
        return 0;
    }
    Group& g = r.g;
    g.gcode = code;
    // A negative code has no value class; its value line stays unread.
    if (code < 0 || !getline(r, line)) {
        r.errored = true;
        return 0;
    }
    switch (class_of(code)) {
    case ValueClass::string: {
        std::size_t n = line.size() < kTextSize - 1 ? line.size() : kTextSize - 1;
        std::memcpy(g.gtext, line.data(), n);
        g.gtext[n] = '\0';
        g.gtext_len = n;
        return 1;
    }
    case ValueClass::real:
        if (parse_real(line, g.greal)) return 1;
        break;
    case ValueClass::integer:
        if (parse_short(line, g.gint)) return 1;
        break;
    case ValueClass::comment:
        r.err.write(line);
        return 1;
    case ValueClass::none:
        break;
    }
    r.errored = true;
    return 0;
}

}  // namespace dxf
