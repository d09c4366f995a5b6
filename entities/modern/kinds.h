// The kinds of entity the modern reading knows, in one table: each kind's
// name, the defaults it starts from, whether the collector has a rule of
// its own for it, and its part in a sequence (a POLYLINE and its VERTEX
// entities, an INSERT and its ATTRIB entities, each ended by a SEQEND).
// A record's kind is settled once, when it begins; every renderer's table
// is indexed by it and must name every kind, which the compiler checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dxf::modern {

enum class Kind : std::uint8_t {
    line, line3d, point, circle, arc, ellipse, text, attdef, attrib, shape, mtext, lwpolyline,
    polyline, vertex, seqend, face, solid, trace, spline, insert, dimension, xline, ray, leader, hatch, block,
    endblk, layer,
    other,  // every name without a row, compared byte for byte: "line" and "TEXT " too
};

inline constexpr std::size_t kKindCount = static_cast<std::size_t>(Kind::other) + 1;

// A name as one 64-bit number, its length in the top byte and its first
// seven characters below, so that a table row is found by one comparison
// before the name itself is compared. Never 0 for a name of a table.
constexpr std::uint64_t kind_key(std::string_view s) {
    std::uint64_t k = std::uint64_t{s.size() & 0xff} << 56;
    for (std::size_t i = 0; i < s.size() && i < 7; ++i) k |= std::uint64_t{static_cast<unsigned char>(s[i])} << (8 * i);
    return k;
}

// Whether a name is the one a key was made of: a key holds the whole of a
// name of up to seven characters.
inline bool same_kind(std::uint64_t key, std::string_view kind, std::uint64_t row_key, std::string_view row_kind) {
    return key == row_key && (kind.size() <= 7 || kind == row_kind);
}

// What a kind does in a sequence.
enum class Role : std::uint8_t {
    alone,     // a record of its own
    polyline,  // opens a sequence of VERTEX entities
    vertex,    // belongs to the open POLYLINE
    insert,    // opens a sequence of ATTRIB entities when its 66 says they follow
    attrib,    // belongs to the open INSERT
    seqend,    // ends the open sequence
};

// The defaults a kind starts from besides DXF's (every number 0, every
// string empty, the extrusion 0 0 1).
enum class Defaults : std::uint8_t {
    none,
    text,    // 41 (width factor) 1
    shape,   // 40 (size) 1
    insert,  // 41-43 (scale) 1, 70 and 71 (columns, rows) 1
    vertex,  // 40 and 41 the default widths of the POLYLINE before it
};

// The collector's own rules, for the kinds whose groups do not simply
// land in their slots.
enum class CollectorRule : std::uint8_t { none, lwpolyline, spline, mtext, leader, hatch };

struct KindRow {
    Kind kind;
    std::string_view name;
    Defaults defaults = Defaults::none;
    CollectorRule rule = CollectorRule::none;
    Role role = Role::alone;
    std::uint64_t key = kind_key(name);
};

inline constexpr KindRow kKinds[] = {
    {Kind::line, "LINE"},
    {Kind::line3d, "3DLINE"},
    {Kind::point, "POINT"},
    {Kind::circle, "CIRCLE"},
    {Kind::arc, "ARC"},
    {Kind::ellipse, "ELLIPSE"},
    {Kind::text, "TEXT", Defaults::text},
    {Kind::attdef, "ATTDEF", Defaults::text},
    {Kind::attrib, "ATTRIB", Defaults::text, CollectorRule::none, Role::attrib},
    {Kind::shape, "SHAPE", Defaults::shape},
    {Kind::mtext, "MTEXT", Defaults::none, CollectorRule::mtext},
    {Kind::lwpolyline, "LWPOLYLINE", Defaults::none, CollectorRule::lwpolyline},
    {Kind::polyline, "POLYLINE", Defaults::none, CollectorRule::none, Role::polyline},
    {Kind::vertex, "VERTEX", Defaults::vertex, CollectorRule::none, Role::vertex},
    {Kind::seqend, "SEQEND", Defaults::none, CollectorRule::none, Role::seqend},
    {Kind::face, "3DFACE"},
    {Kind::solid, "SOLID"},
    {Kind::trace, "TRACE"},
    {Kind::spline, "SPLINE", Defaults::none, CollectorRule::spline},
    {Kind::insert, "INSERT", Defaults::insert, CollectorRule::none, Role::insert},
    {Kind::dimension, "DIMENSION"},
    {Kind::xline, "XLINE"},
    {Kind::ray, "RAY"},
    {Kind::leader, "LEADER", Defaults::none, CollectorRule::leader},
    {Kind::hatch, "HATCH", Defaults::none, CollectorRule::hatch},
    {Kind::block, "BLOCK"},
    {Kind::endblk, "ENDBLK"},
    {Kind::layer, "LAYER"},
    {Kind::other, ""},  // no name finds it: it is what every name without a row is
};

// Whether a table indexed by Kind has a row for every kind but `other`, in
// the enumeration's order, each naming its kind: a kind added to the
// enumeration and forgotten in a table does not compile.
template <typename Row, std::size_t N>
constexpr bool one_row_per_kind(const Row (&rows)[N], std::size_t count = kKindCount - 1) {
    if (N != count) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].kind) != i) return false;
    return true;
}

// The same with the row for `other` at the end.
template <typename Row, std::size_t N>
constexpr bool one_row_per_kind_and_other(const Row (&rows)[N]) {
    return one_row_per_kind(rows, kKindCount);
}

static_assert(one_row_per_kind_and_other(kKinds), "the kind table has a row for every kind, in order");

constexpr bool distinct_kind_keys() {
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (kKinds[i].key == kKinds[j].key && kKinds[i].name == kKinds[j].name) return false;
    return true;
}
static_assert(distinct_kind_keys(), "every kind has a name of its own");

constexpr const KindRow& row_of(Kind k) { return kKinds[static_cast<std::size_t>(k)]; }

// The kinds by key, in a table of 64 slots that no two keys share: the
// slot of a key is its product with kKindHash, top six bits. The
// multiplier is found when the program is compiled.
namespace kinds_detail {
constexpr unsigned kind_slot(std::uint64_t key, std::uint64_t mul) { return static_cast<unsigned>((key * mul) >> 58); }
constexpr bool spreads(std::uint64_t mul) {
    bool used[64] = {};
    for (const KindRow& row : kKinds) {
        if (row.kind == Kind::other) continue;
        unsigned s = kind_slot(row.key, mul);
        if (used[s]) return false;
        used[s] = true;
    }
    return true;
}
constexpr std::uint64_t find_multiplier() {
    std::uint64_t mul = 0x9E3779B97F4A7C15ull;
    while (!spreads(mul)) mul += 0x2545F4914F6CDD1Dull;
    return mul;
}
}  // namespace kinds_detail

inline constexpr std::uint64_t kKindHash = kinds_detail::find_multiplier();

struct KindSlots {
    Kind slot[64];
    constexpr KindSlots() : slot() {
        for (Kind& k : slot) k = Kind::other;
        for (const KindRow& row : kKinds)
            if (row.kind != Kind::other) slot[kinds_detail::kind_slot(row.key, kKindHash)] = row.kind;
    }
};
inline constexpr KindSlots kKindSlots{};

// The kind of a name and its key: one slot, one comparison.
inline Kind kind_of(std::uint64_t key, std::string_view name) {
    Kind k = kKindSlots.slot[kinds_detail::kind_slot(key, kKindHash)];
    if (k == Kind::other) return k;
    const KindRow& row = row_of(k);
    return same_kind(key, name, row.key, row.name) ? k : Kind::other;
}

}  // namespace dxf::modern
