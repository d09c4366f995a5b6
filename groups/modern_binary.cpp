// The modern binary group reader, for both binary forms: records of a group
// code (one byte with the 255 escape, or two bytes) and a value whose width
// the code's class gives. Every value is assembled from bytes, little-endian,
// so the host's byte order and alignment do not matter.
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "groups/modern.h"

namespace dxf::modern {

namespace {

int fail(Reader& r, std::string message) {
    r.fault.pos = r.g.pos;
    r.fault.message = std::move(message);
    return -1;
}

int cut_value(Reader& r) {
    return fail(r, "the file ends inside the value of group " + std::to_string(r.g.code));
}

// The n bytes at p, little-endian: one load, turned round on a big-endian
// host.
template <int n>
[[gnu::always_inline]] inline std::uint64_t load_le(const char* p) {
    using Word = std::conditional_t<n == 8, std::uint64_t,
                                    std::conditional_t<n == 4, std::uint32_t,
                                                       std::conditional_t<n == 2, std::uint16_t, std::uint8_t>>>;
    Word w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big && n > 1) w = __builtin_bswap64(w) >> (64 - 8 * n);
    return w;
}

// n bytes (1, 2, 4 or 8), little-endian, into u; false when the input ends
// first.
template <int n>
[[gnu::always_inline]] inline bool get_le(Input& in, std::uint64_t& u) {
    if (in.end - in.cur >= n) [[likely]] {
        u = load_le<n>(in.cur);
        in.cur += n;
        return true;
    }
    u = 0;
    for (int i = 0; i < n; ++i) {
        if (in.cur == in.end && !in.refill()) return false;
        u |= std::uint64_t{static_cast<unsigned char>(*in.cur++)} << (8 * i);
    }
    return true;
}

bool get_string_slow(Reader& r, std::string_view& out);

// Bytes up to a NUL, whole; false when the input ends first.
[[gnu::always_inline]] inline bool get_string(Reader& r, std::string_view& out) {
    Input& in = r.in;
    // Most strings are short names whose NUL lies in the first word, which
    // the slack behind the block lets us load.
    std::uint64_t w;
    std::memcpy(&w, in.cur, sizeof w);
    std::uint64_t zero = (w - 0x0101010101010101ULL) & ~w & 0x8080808080808080ULL;
    if (zero) {
        auto len = static_cast<std::size_t>(__builtin_ctzll(zero) >> 3);
        if (in.cur + len < in.end) {
            out = std::string_view(in.cur, len);
            in.cur += len + 1;
            return true;
        }
    }
    return get_string_slow(r, out);
}

[[gnu::noinline]] bool get_string_slow(Reader& r, std::string_view& out) {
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
    out = r.spill;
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
    out = r.spill;
    return true;
}

}  // namespace

template <int CodeBytes>
int next_binary(Reader& r) {
    Input& in = r.in;
    Group& g = r.g;
    if (in.cur == in.end && !in.refill()) return 0;
    g.pos = in.offset(in.cur);

    std::uint64_t u;
    long long code;
    if constexpr (CodeBytes == 1) {
        code = static_cast<unsigned char>(*in.cur++);
        if (code == 255) {
            if (!get_le<2>(in, u)) return fail(r, "the file ends inside a group code");
            code = static_cast<long long>(u);
        }
    } else {
        if (!get_le<2>(in, u)) return fail(r, "the file ends inside a group code");
        code = static_cast<std::int16_t>(static_cast<std::uint16_t>(u));
    }
    g.code = static_cast<int>(code);
    g.cls = kModernCodes.of(code);

    switch (g.cls) {
    case ValueClass::string:
    case ValueClass::handle:
        if (!get_string(r, g.text)) return cut_value(r);
        return 1;
    case ValueClass::real: {
        if (!get_le<8>(in, u)) return cut_value(r);
        std::memcpy(&g.real, &u, sizeof g.real);
        if (!std::isfinite(g.real))
            return fail(r, "value of group " + std::to_string(g.code) + " is not a finite real");
        return 1;
    }
    case ValueClass::int16:
        if (!get_le<2>(in, u)) return cut_value(r);
        g.integer = static_cast<std::int16_t>(static_cast<std::uint16_t>(u));
        return 1;
    case ValueClass::int32:
        if (!get_le<4>(in, u)) return cut_value(r);
        g.integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(u));
        return 1;
    case ValueClass::int64:
        if (!get_le<8>(in, u)) return cut_value(r);
        g.integer = static_cast<long long>(u);
        return 1;
    case ValueClass::boolean:
        if (!get_le<1>(in, u)) return cut_value(r);
        g.integer = static_cast<long long>(u);
        return 1;
    case ValueClass::binary:
        if (!get_chunk(r, g.text)) return cut_value(r);
        return 1;
    case ValueClass::comment:
        return fail(r, "comment group 999 in a binary file");
    case ValueClass::none:
        break;
    }
    return fail(r, "unknown group code " + std::to_string(code));
}

template int next_binary<1>(Reader&);
template int next_binary<2>(Reader&);

}  // namespace dxf::modern
