// The modern binary group reader, for both binary forms: records of a group
// code (one byte with the 255 escape, or two bytes) and a value whose width
// the code's class gives. Every value is assembled from bytes, little-endian,
// so the host's byte order and alignment do not matter. The reader is inline
// here, so that the read loop of each form has it in place; what is rare
// (faults, values that span blocks) is out of line.
#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include "groups/modern/reader.h"
#include "groups/scan.h"

namespace dxf::modern {

namespace binary {

int cut_code(Reader& r);
int cut_value(Reader& r);
bool get_string_slow(Reader& r, std::string_view& out);
bool get_chunk(Reader& r, std::string_view& out);

// Bytes up to a NUL, whole; false when the input ends first.
[[gnu::always_inline]] inline bool get_string(Reader& r, std::string_view& out) {
    Input& in = r.in;
    // Most strings are short names whose NUL lies in the first word, which
    // the slack behind the block lets us load.
    std::size_t len = nul_in_word(in.cur);
    if (len < 8 && in.cur + len < in.end) {
        out = std::string_view(in.cur, len);
        in.cur += len + 1;
        return true;
    }
    return get_string_slow(r, out);
}

}  // namespace binary

template <int CodeBytes>
[[gnu::always_inline]] inline int next_binary(Reader& r) {
    using namespace binary;
    Input& in = r.in;
    Group& g = r.g;
    if (in.cur == in.end && !in.refill()) return 0;
    g.pos = in.offset(in.cur);

    std::uint64_t u;
    long long code;
    if constexpr (CodeBytes == 1) {
        code = static_cast<unsigned char>(*in.cur++);
        if (code == 255) {
            if (!get_le<2>(in, u)) return cut_code(r);
            code = static_cast<long long>(u);
        }
    } else {
        if (!get_le<2>(in, u)) return cut_code(r);
        code = static_cast<std::int16_t>(static_cast<std::uint16_t>(u));
    }
    g.code = static_cast<int>(code);
    g.cls = kModernCodes.of(code);

    // Reals first, most groups of a drawing being coordinates: a test that
    // the branch history predicts well, where a jump through the table of
    // classes is often guessed wrong.
    if (g.cls == ValueClass::real) [[likely]] {
        if (!get_le<8>(in, u)) return cut_value(r);
        std::memcpy(&g.real, &u, sizeof g.real);
        if (!std::isfinite(g.real)) [[unlikely]]
            return fail(r, FaultKind::not_finite, g.pos, g.code);
        return 1;
    }
    switch (g.cls) {
    case ValueClass::string:
    case ValueClass::handle:
        if (!get_string(r, g.text)) return cut_value(r);
        return 1;
    case ValueClass::real:  // read above
        return 1;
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
        return fail(r, FaultKind::binary_comment, g.pos);
    case ValueClass::none:
        break;
    }
    return fail(r, FaultKind::unknown_code, g.pos, code);
}

}  // namespace dxf::modern
