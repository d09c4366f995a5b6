// The out-of-line parts of the modern binary reader: faults, and values
// that span blocks.
#include <algorithm>

#include "groups/modern/binary.h"

namespace dxf::modern::binary {

namespace {

// The bytes gathered in spill, with the padding behind them that every
// group text has.
std::string_view padded(std::string& spill) {
    std::size_t n = spill.size();
    spill.append(kTextPad, '\0');
    return std::string_view(spill.data(), n);
}

}  // namespace

// A record whose code (the first byte or two) is cut short: its place was
// set before, and the code is not known.
int cut_code(Reader& r) { return fail(r, FaultKind::cut_code, r.g.pos); }

int cut_value(Reader& r) { return fail(r, FaultKind::cut_value, r.g.pos, r.g.code); }

bool get_string_slow(Reader& r, std::string_view& out) {
    Input& in = r.in;
    auto* z = static_cast<const char*>(std::memchr(in.cur, 0, static_cast<std::size_t>(in.end - in.cur)));
    if (z) [[likely]] {
        out = std::string_view(in.cur, static_cast<std::size_t>(z - in.cur));
        in.cur = z + 1;
        return true;
    }
    r.spill.assign(in.cur, in.end);
    in.cur = in.end;
    for (;;) {
        if (!in.refill()) return false;
        z = static_cast<const char*>(std::memchr(in.cur, 0, static_cast<std::size_t>(in.end - in.cur)));
        const char* stop = z ? z : in.end;
        r.spill.append(in.cur, stop);
        in.cur = z ? z + 1 : in.end;
        if (z) break;
    }
    out = padded(r.spill);
    return true;
}

// A length byte and that many bytes.
bool get_chunk(Reader& r, std::string_view& out) {
    Input& in = r.in;
    std::uint64_t n;
    if (!get_le<1>(in, n)) return false;
    if (static_cast<std::uint64_t>(in.end - in.cur) >= n) {
        out = std::string_view(in.cur, n);
        in.cur += n;
        return true;
    }
    r.spill.clear();
    while (r.spill.size() < n) {
        if (in.cur == in.end && !in.refill()) return false;
        std::size_t take = std::min<std::size_t>(n - r.spill.size(), static_cast<std::size_t>(in.end - in.cur));
        r.spill.append(in.cur, take);
        in.cur += take;
    }
    out = padded(r.spill);
    return true;
}

}  // namespace dxf::modern::binary
