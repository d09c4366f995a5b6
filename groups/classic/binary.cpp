// The binary group reader: a code byte, then a NUL-terminated string, an
// 8-byte double or a 2-byte integer, both least significant byte first.
// Values are read as little-endian words, whatever the host's byte order
// and alignment.
#include <cstring>

#include "groups/classic/binary.h"

namespace dxf {

bool gettype(Reader& r, std::int16_t& type) {
    Input& in = r.in;
    if (in.cur == in.end && !in.refill()) return false;
    type = static_cast<unsigned char>(*in.cur++);
    return true;
}

// Keeps the first 199 characters and drops the rest up to the NUL. False
// when the input ends before the NUL; gtext then holds what was read.
bool getstring(Reader& r) {
    Input& in = r.in;
    Group& g = r.g;
    std::size_t n = 0;
    bool whole = false;
    while (!whole) {
        if (in.cur == in.end && !in.refill()) break;
        auto* z = static_cast<const char*>(std::memchr(in.cur, 0, static_cast<std::size_t>(in.end - in.cur)));
        const char* stop = z ? z : in.end;
        std::size_t take = static_cast<std::size_t>(stop - in.cur);
        if (take > kTextSize - 1 - n) take = kTextSize - 1 - n;
        std::memcpy(g.gtext + n, in.cur, take);
        n += take;
        in.cur = z ? z + 1 : in.end;
        whole = z != nullptr;
    }
    g.gtext[n] = '\0';
    g.gtext_len = n;
    return whole;
}

bool getshort(Reader& r, std::int16_t& v) {
    std::uint64_t u;
    if (!get_le<2>(r.in, u)) return false;
    v = static_cast<std::int16_t>(static_cast<std::uint16_t>(u));
    return true;
}

bool getreal(Reader& r, double& v) {
    std::uint64_t u;
    if (!get_le<8>(r.in, u)) return false;
    std::memcpy(&v, &u, sizeof v);
    return true;
}

int ingroup_binary(Reader& r) { return ingroup_binary_inline(r); }

int binary_value(Reader& r, ValueClass cls) {
    Group& g = r.g;
    bool ok = false;
    switch (cls) {
    case ValueClass::string:
        ok = getstring(r);
        break;
    case ValueClass::real:
        ok = getreal(r, g.greal);
        break;
    case ValueClass::int16:
        ok = getshort(r, g.gint);
        break;
    default:  // a code byte is never 999
        break;
    }
    if (ok) return 1;
    r.errored = true;
    return 0;
}

}  // namespace dxf
