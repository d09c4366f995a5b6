// The SVG writer. Each entity is first turned into shapes, in world
// coordinates: paths of lines and conic arcs, whole conics, dots, filled
// outlines, text frames and inserts. The shapes of a block are kept, once,
// for every insert of it; those of the ENTITIES section are drawn at once
// into the text of their layer's group and dropped. Drawing maps a shape
// through the placement of the inserts around it, takes the plan view
// (world y up, the document's y down) and adds it to the layer's extents,
// from which the view box is made at the end.
#include "reports/svg.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "entities/classic/entity.h"
#include "io/encoding.h"
#include "io/numbers.h"
#include "io/stream.h"
#include "reports/aci.h"
#include "reports/geometry.h"

namespace dxf::modern {

using namespace geometry;

namespace {

// ---------------------------------------------------------------------------
// Text that grows in chunks: nothing is copied when it grows, and a small
// group costs little.

class Chunks {
public:
    // Room for n bytes at the returned pointer; finish with commit().
    char* room(std::size_t n) {
        if (chunks_.empty() || chunks_.back().cap - chunks_.back().len < n) grow(n);
        Chunk& c = chunks_.back();
        return c.data.get() + c.len;
    }
    void commit(char* end) {
        Chunk& c = chunks_.back();
        auto len = static_cast<std::size_t>(end - c.data.get());
        size_ += len - c.len;
        c.len = len;
    }
    void append(std::string_view s) {
        while (!s.empty()) {
            std::size_t n = s.size() < kMax ? s.size() : kMax;
            char* p = room(n);
            std::memcpy(p, s.data(), n);
            commit(p + n);
            s.remove_prefix(n);
        }
    }
    void write_to(Stream& out) const {
        for (const Chunk& c : chunks_) out.write(c.data.get(), c.len);
    }
    bool empty() const { return size_ == 0; }
    // The bytes held.
    std::size_t size() const { return size_; }

    // A place to come back to, dropping what was added after it.
    struct Mark {
        std::size_t chunks = 0, len = 0, size = 0;
    };
    Mark mark() const { return {chunks_.size(), chunks_.empty() ? 0 : chunks_.back().len, size_}; }
    void rewind(const Mark& m) {
        chunks_.resize(m.chunks);
        if (!chunks_.empty()) chunks_.back().len = m.len;
        size_ = m.size;
    }

private:
    static constexpr std::size_t kMin = 256, kMax = std::size_t{1} << 20;
    struct Chunk {
        std::unique_ptr<char[]> data;
        std::size_t len = 0, cap = 0;
    };
    void grow(std::size_t n) {
        std::size_t cap = chunks_.empty() ? kMin : chunks_.back().cap * 2;
        if (cap > kMax) cap = kMax;
        if (cap < n) cap = n;
        chunks_.push_back(Chunk{std::unique_ptr<char[]>(new char[cap]), 0, cap});
    }
    std::vector<Chunk> chunks_;
    std::size_t size_ = 0;
};

// ---------------------------------------------------------------------------
// Numbers: nine significant digits, without trailing zeros, which is more
// than any screen shows and keeps a drawing far from the origin exact
// enough.

// 10^(i - 5).
constexpr double kPow10[] = {1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4, 1e5,
                             1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr double pow10(int e) { return kPow10[e + 5]; }

// Room num() needs.
constexpr std::size_t kNum = 32;

// Numbers outside 10^-5 .. 10^8: whole numbers up to 10^14 as they are,
// the rest as the C library writes them.
char* num_wide(char* p, double v) {
    double a = std::fabs(v);
    if (a == 0.0 || !std::isfinite(v)) {  // a shape that is not finite is never written
        *p++ = '0';
        return p;
    }
    if (a < 1e8 || a >= 1e14) return std::to_chars(p, p + kNum, v, std::chars_format::general, 9).ptr;
    if (v < 0) *p++ = '-';
    auto n = static_cast<unsigned long long>(a + 0.5);
    char buf[16];
    char* q = buf + sizeof buf;
    for (; n >= 100; n /= 100) std::memcpy(q -= 2, detail::kPairs + (n % 100) * 2, 2);
    if (n >= 10) std::memcpy(q -= 2, detail::kPairs + n * 2, 2);
    else *--q = static_cast<char>('0' + n);
    auto len = static_cast<std::size_t>(buf + sizeof buf - q);
    std::memcpy(p, q, len);
    return p + len;
}

// Writes v with nine significant digits and no trailing zeros; it may
// write up to kNum bytes past p.
char* num(char* p, double v) {
    double a = std::fabs(v);
    if (!(a >= 1e-5 && a < 1e8)) return num_wide(p, v);
    *p = '-';
    p += v < 0;
    // e = floor(log10 a): from the binary exponent, one less or exact.
    int e2 = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    int e = (e2 * 1233) >> 12;
    e += a >= pow10(e + 1);
    // The nine digits of a * 10^(8-e): the first, then eight in a word.
    auto n = static_cast<std::uint32_t>(a * pow10(8 - e) + 0.5);
    if (n >= 1000000000u) [[unlikely]] {  // rounded up to the next power of ten
        n = 100000000u;
        if (++e == 8) {
            std::memcpy(p, "100000000", 9);
            return p + 9;
        }
    }
    char first = static_cast<char>('0' + n / 100000000u);
    std::uint64_t rest = detail::eight_digits(n % 100000000u);
    // Counted from the first digit, the last that is not a trailing zero.
    int last = rest ? 1 + (63 - std::countl_zero(rest)) / 8 : 0;
    rest += 0x3030303030303030ull;
    if (e >= 0) {
        // The first e+1 digits, the point, the rest; then cut to the
        // digits that count.
        std::uint64_t low = (std::uint64_t{1} << (8 * e)) - 1;
        std::uint64_t word = (rest & low) | std::uint64_t{'.'} << (8 * e) | (rest & ~low) << 8;
        p[0] = first;
        std::memcpy(p + 1, &word, 8);
        p[9] = static_cast<char>(rest >> 56);
        return p + (last > e ? last + 2 : e + 1);
    }
    std::memcpy(p, "0.000000", 8);
    p[1 - e] = first;
    std::memcpy(p + 2 - e, &rest, 8);
    return p + 2 - e + last;
}

// A point of the plan in the document's coordinates: y down.
char* xy(char* p, Vec2 v) {
    p = num(p, v.x);
    *p++ = ' ';
    return num(p, 0.0 - v.y);
}

char* rgb(char* p, std::uint32_t c) {
    static constexpr char kHex[] = "0123456789abcdef";
    *p++ = '#';
    for (int shift = 20; shift >= 0; shift -= 4) *p++ = kHex[(c >> shift) & 15];
    return p;
}

// A colour number as drawn: 7 (white or black by the background) black.
std::uint32_t colour_of(int aci) { return aci == 7 || aci <= 0 || aci > 255 ? 0x000000 : kAciRgb[aci]; }

// ---------------------------------------------------------------------------
// Strings: the drawing's bytes as UTF-8 that XML takes.

// Appends the character cp as UTF-8.
void put_utf8(std::string& out, char32_t cp) {
    char buf[4];
    out.append(buf, dxf::put_utf8(buf, cp));
}

// Escapes UTF-8 text (from the drawing's decoder) for an element or an
// attribute; control characters, and U+FFFE and U+FFFF, which XML does not
// allow either, become the replacement character.
void escape(std::string& out, std::string_view s) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        const char* rep;
        std::size_t len = 1;
        switch (c) {
        case '&': rep = "&amp;"; break;
        case '<': rep = "&lt;"; break;
        case '>': rep = "&gt;"; break;
        case '"': rep = "&quot;"; break;
        case 0xEF:
            if (i + 2 >= s.size() || s[i + 1] != '\xBF' || (static_cast<unsigned char>(s[i + 2]) & 0xFE) != 0xBE) continue;
            rep = "\xEF\xBF\xBD";
            len = 3;
            break;
        default:
            if (c >= 0x20 && c != 0x7F) continue;
            rep = "\xEF\xBF\xBD";
        }
        out.append(s.data() + from, i - from);
        out += rep;
        i += len - 1;
        from = i + 1;
    }
    out.append(s.data() + from, s.size() - from);
}

// Whether bytes pass as they are into an element or attribute.
bool plain_ascii(std::string_view s) {
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7F || c == '&' || c == '<' || c == '>' || c == '"' || c == '%' || c == '\\')
            return false;
    }
    return true;
}

// A TEXT value (decoded, \U+XXXX read) as shown: the %% codes of degree,
// plus-minus, diameter and percent read, the underline and overline
// switches dropped.
void text_value(std::string& raw, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && s[i + 1] == '%') {
            char c = s[i + 2];
            switch (c | 0x20) {
            case 'd': put_utf8(raw, 0xB0); i += 2; continue;
            case 'p': put_utf8(raw, 0xB1); i += 2; continue;
            case 'c': put_utf8(raw, 0x2300); i += 2; continue;
            case 'u': case 'o': case 'k': i += 2; continue;
            default: break;
            }
            if (c == '%') {
                raw += '%';
                i += 2;
                continue;
            }
        }
        raw += s[i];
    }
}

// An MTEXT value (decoded, \U+XXXX read) as shown: formatting codes and
// braces dropped, \P a new line, a stacked fraction as a/b.
void mtext_value(std::string& raw, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '{' || c == '}') continue;
        if (c == '^' && i + 1 < s.size()) {
            // A caret code: ^J a new line, ^I a tab, ^ and a space a caret.
            char d = s[++i];
            raw += d == 'J' ? '\n' : d == ' ' ? '^' : ' ';
            continue;
        }
        if (c != '\\' || i + 1 == s.size()) {
            raw += c;
            continue;
        }
        char d = s[++i];
        switch (d) {
        case 'P': case 'X': raw += '\n'; break;
        case '~': put_utf8(raw, 0xA0); break;
        case '\\': case '{': case '}': raw += d; break;
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': case 'N': break;
        case 'M':
            // \M+NXXXX, a character of a multibyte code page: not shown.
            if (i + 6 < s.size() && s[i + 1] == '+') i += 6;
            break;
        case 'S': {
            std::size_t end = s.find(';', i);
            std::string_view stack = s.substr(i + 1, end == std::string_view::npos ? end : end - i - 1);
            for (char k : stack) raw += k == '^' || k == '#' ? '/' : k;
            i = end == std::string_view::npos ? s.size() : end;
            break;
        }
        case 'A': case 'C': case 'c': case 'F': case 'f': case 'H': case 'h': case 'Q': case 'q':
        case 'T': case 't': case 'W': case 'w': case 'p': {
            // A code with a value up to its semicolon.
            std::size_t end = s.find(';', i);
            i = end == std::string_view::npos ? s.size() : end;
            break;
        }
        default: raw += d; break;
        }
    }
}

// ---------------------------------------------------------------------------
// Names: layers and blocks are found by name, in either case.

struct FoldHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const {
        std::uint64_t h = 1469598103934665603ull;
        for (char c : s) {
            unsigned char u = static_cast<unsigned char>(c);
            if (u >= 'a' && u <= 'z') u -= 32;
            h = (h ^ u) * 1099511628211ull;
        }
        return static_cast<std::size_t>(h);
    }
};

struct FoldEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if (x >= 'a' && x <= 'z') x -= 32;
            if (y >= 'a' && y <= 'z') y -= 32;
            if (x != y) return false;
        }
        return true;
    }
};

using NameIndex = std::unordered_map<std::string, int, FoldHash, FoldEqual>;

// ---------------------------------------------------------------------------
// Shapes.

enum class Op : std::uint8_t { move, line, arc, close };
enum class ShapeKind : std::uint8_t { path, fill, conic, dot, text, insert };

// Colour numbers of an entity's group 62.
constexpr int kByBlock = 0, kByLayer = 256;

struct Shape {
    ShapeKind kind = ShapeKind::path;
    std::uint8_t anchor = 0;  // text: 0 start, 1 middle, 2 end
    std::int16_t aci = kByLayer;
    std::int32_t layer = 0;
    std::uint32_t ops = 0, op_count = 0;   // a path's ops
    std::uint32_t num = 0;                 // its numbers
    std::uint32_t text = 0, text_len = 0;  // a text's lines, an insert's block name
};

// An insert's numbers when the file gives none of its own.
constexpr int kInsertNumbers = 14;
constexpr double kInsertDefaults[kInsertNumbers] = {0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0};

// The numbers of each: a move or line, its point (3); an arc, its conic
// (c, u, v, start, sweep) and its end (14); a conic, its c, u, v, start
// and sweep (11); a dot, its point; a text, its origin, the vectors of one
// em along and up its baseline, the first baseline below the origin and
// the line step, in ems (11); an insert, its point, scales, rotation,
// normal, columns, rows and their spacing (14).
struct Sketch {
    std::vector<Shape> shapes;
    std::vector<Op> ops;
    std::vector<double> num;
    std::string text;

    void clear() {
        shapes.clear();
        ops.clear();
        num.clear();
        text.clear();
    }
    void put(Vec3 p) {
        num.push_back(p.x);
        num.push_back(p.y);
        num.push_back(p.z);
    }
    void put(const Conic& k) {
        put(k.c);
        put(k.u);
        put(k.v);
        num.push_back(k.start);
        num.push_back(k.sweep);
    }
};

Vec3 vec_at(const double* n) { return {n[0], n[1], n[2]}; }
Conic conic_at(const double* n) { return {vec_at(n), vec_at(n + 3), vec_at(n + 6), n[9], n[10]}; }

// One entity's shapes, as they are added.
struct Builder {
    Sketch& k;
    int layer;
    int aci;

    Shape& shape(ShapeKind kind) {
        Shape s;
        s.kind = kind;
        s.aci = static_cast<std::int16_t>(aci);
        s.layer = layer;
        s.ops = static_cast<std::uint32_t>(k.ops.size());
        s.num = static_cast<std::uint32_t>(k.num.size());
        s.text = static_cast<std::uint32_t>(k.text.size());
        k.shapes.push_back(s);
        return k.shapes.back();
    }
    void move(Vec3 p) {
        k.ops.push_back(Op::move);
        k.put(p);
    }
    void line(Vec3 p) {
        k.ops.push_back(Op::line);
        k.put(p);
    }
    // An arc that ends at `end`, which is where the path goes on from.
    void arc(const Conic& c, Vec3 end) {
        k.ops.push_back(Op::arc);
        k.put(c);
        k.put(end);
    }
    void close() { k.ops.push_back(Op::close); }
    // Ends the path begun last; an empty one is dropped.
    void end_path() {
        Shape& s = k.shapes.back();
        s.op_count = static_cast<std::uint32_t>(k.ops.size() - s.ops);
        if (s.op_count == 0) k.shapes.pop_back();
    }
};

constexpr double kDegree = kPi / 180.0;
constexpr double kLeastBulge = 1e-9;

Vec3 point_of(const Record& e, int code) { return {e.real[code], e.real[code + 10], e.real[code + 20]}; }
Vec3 normal_of(const Record& e) { return {e.extrusion[0], e.extrusion[1], e.extrusion[2]}; }

// The segment of a plane path from a to b, the bulge that of a, in the
// coordinate system `ocs` at elevation z; a straight one that closes the
// path is left to the close.
void bulge_segment(Builder& b, const Affine& ocs, Vec2 a, double bulge, Vec2 to, double z, bool closing) {
    // A bulge whose arc strays from its chord by less than a billionth of
    // it is drawn straight: its centre lies so far off that an end
    // computed from it misses the vertex.
    if (std::fabs(bulge) >= kLeastBulge && (a.x != to.x || a.y != to.y)) {
        BulgeArc arc = bulge_arc(a, to, bulge);
        Vec3 c = ocs.point({arc.center.x, arc.center.y, z});
        Vec3 u = ocs.vector({arc.radius, 0.0, 0.0}), v = ocs.vector({0.0, arc.radius, 0.0});
        b.arc(with_sweep(c, u, v, arc.start, arc.sweep), ocs.point({to.x, to.y, z}));
    } else if (!closing) {
        b.line(ocs.point({to.x, to.y, z}));
    }
}

// A plane path through 2D points with bulges, in the coordinate system
// `ocs` at elevation z. at(i) gives the i-th point and its bulge.
template <class At>
void bulged_path(Builder& b, const Affine& ocs, std::size_t count, bool closed, double z, At at) {
    if (count == 0) return;
    b.shape(ShapeKind::path);
    auto [x0, y0, g0] = at(0);
    (void)g0;
    b.move(ocs.point({x0, y0, z}));
    std::size_t segments = closed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        auto [ax, ay, bulge] = at(i);
        auto [bx, by, unused] = at((i + 1) % count);
        (void)unused;
        bulge_segment(b, ocs, {ax, ay}, bulge, {bx, by}, z, closed && i + 1 == count);
    }
    if (closed) b.close();
    b.end_path();
}

// ---------------------------------------------------------------------------
// The drawing.

struct Layer {
    std::string name;
    int aci = 7;
    bool off = false, frozen = false;
    Chunks svg;
    Extents ext;
};

struct Block {
    std::string name;
    Vec3 base;
    std::uint32_t first = 0, last = 0;  // its shapes in the block sketch
    bool noted_cycle = false, noted_depth = false, noted_budget = false;
};

// The inserts around the shapes being drawn.
struct Context {
    Affine m;
    int layer = -1;    // the layer that entities on layer 0 take; -1 at the top
    int byblock = 7;   // the colour that BYBLOCK entities take
    int depth = 0;
    int block = -1;    // the block being drawn
    const Context* outer = nullptr;
};

// The POLYLINE whose VERTEX entities are being read. A plain polyline is
// drawn as its vertices come; a polygon mesh keeps its vertices for its
// rows and columns, a polyface mesh for the faces that name them.
struct Polyline {
    enum class Form : std::uint8_t { plane, space, mesh, polyface };
    bool open = false;
    Form form = Form::plane;
    int block = -1;  // the block it belongs to, -1 in ENTITIES
    int layer = 0, aci = kByLayer, flags = 0, m = 0, n = 0;
    Affine ocs;
    double elevation = 0.0;
    std::size_t count = 0;  // vertices drawn
    Vec2 first, last;       // of a plane polyline, and the last one's bulge
    double last_bulge = 0.0;
    std::vector<Vec3> points;
};

}  // namespace

struct SvgReport::Drawing {
    // The drawing's strings as UTF-8, by its version and code page.
    TextDecoder decoder;
    std::string decoded;

    std::vector<Layer> layers;
    NameIndex layer_index;
    std::string last_layer_name;
    int last_layer = 0;

    std::vector<Block> blocks;
    NameIndex block_index;
    Sketch block_shapes;  // of every block, each block's in one run
    int open_block = -1;

    Sketch top;       // the shapes of one entity of ENTITIES
    // Inserts of ENTITIES whose block had not been read, kept to the end of
    // the drawing, since a block may be defined after ENTITIES: each keeps
    // only the numbers that differ from an insert's defaults, so that they
    // hold about as many bytes as their records have in the file.
    struct Deferred {
        std::uint32_t name;  // in deferred_names
        std::int32_t layer;
        std::int16_t aci;
        std::uint16_t given;  // bit i: number i is kept in deferred_num
    };
    std::deque<Deferred> deferred;
    std::deque<double> deferred_num;
    std::vector<std::string> deferred_names;
    NameIndex deferred_name_index;
    bool finishing = false;
    Polyline poly;

    // What blocks have drawn: the bytes of the document they wrote, and
    // kVisitCost for every copy of a block and every shape of it met.
    std::size_t from_blocks = 0;
    bool finite = true;          // whether the shape being written is
    std::size_t not_finite = 0;  // shapes not drawn for that
    std::vector<std::string> notes;
    std::unordered_set<std::string, FoldHash, FoldEqual> missing_noted;
    std::string scratch, raw;

    // ----- layers

    int layer(std::string_view name) {
        if (name.empty()) name = "0";
        if (name == last_layer_name) return last_layer;
        auto it = layer_index.find(name);
        int i;
        if (it != layer_index.end()) {
            i = it->second;
        } else {
            i = static_cast<int>(layers.size());
            layers.emplace_back();
            layers.back().name.assign(name);
            layer_index.emplace(std::string(name), i);
        }
        last_layer_name.assign(name);
        last_layer = i;
        return i;
    }

    void table_entry(const Record& e) {
        if (e.type != Kind::layer) return;
        Layer& l = layers[static_cast<std::size_t>(layer(e.text[2]))];
        int aci = e.integer[62];
        l.off = aci < 0;
        aci = aci < 0 ? -aci : aci;
        l.aci = aci >= 1 && aci <= 255 ? aci : 7;
        l.frozen = e.integer[70] & 1;
    }

    // ----- from records to shapes

    Sketch& target(int block) { return block < 0 ? top : block_shapes; }

    // The block being read has all its shapes.
    void end_block() {
        if (open_block >= 0)
            blocks[static_cast<std::size_t>(open_block)].last = static_cast<std::uint32_t>(block_shapes.shapes.size());
        open_block = -1;
    }

    // ----- polylines, drawn as their vertices come

    void begin_polyline(const Record& e, int block, int layer, int aci) {
        int flags = e.integer[70];
        poly.open = true;
        poly.form = flags & 16   ? Polyline::Form::mesh
                    : flags & 64 ? Polyline::Form::polyface
                    : flags & 8  ? Polyline::Form::space
                                 : Polyline::Form::plane;
        poly.block = block;
        poly.layer = layer;
        poly.aci = aci;
        poly.flags = flags;
        poly.m = e.integer[71];
        poly.n = e.integer[72];
        poly.ocs = ocs_to_world(normal_of(e));
        poly.elevation = e.real[30];
        poly.count = 0;
        poly.points.clear();
        Builder b = poly_builder();
        b.shape(ShapeKind::path);
    }

    Builder poly_builder() { return Builder{target(poly.block), poly.layer, poly.aci}; }

    void vertex(const Record& e) {
        Builder b = poly_builder();
        Vec3 p = point_of(e, 10);
        int flags = e.integer[70];
        switch (poly.form) {
        case Polyline::Form::mesh: poly.points.push_back(p); return;
        case Polyline::Form::polyface:
            // Its face records name their corners among the vertices before
            // them; an edge whose first index is negative is invisible.
            if ((flags & 192) == 192) {
                poly.points.push_back(p);
            } else if ((flags & 192) == 128) {
                int idx[4], count = 0;
                for (int code = 71; code <= 74; ++code)
                    if (int k = e.integer[code]; k != 0) idx[count++] = k;
                for (int k = 0; k < count && count >= 2; ++k) {
                    int from = idx[k], to = idx[(k + 1) % count];
                    if (from < 0) continue;
                    std::size_t a = static_cast<std::size_t>(from) - 1;
                    std::size_t c = static_cast<std::size_t>(to < 0 ? -static_cast<long long>(to) : to) - 1;
                    if (a >= poly.points.size() || c >= poly.points.size()) continue;
                    b.move(poly.points[a]);
                    b.line(poly.points[c]);
                }
            }
            break;
        case Polyline::Form::space:
        case Polyline::Form::plane: {
            if (flags & 16) return;  // a frame point of a spline fit, not drawn
            Vec2 q{p.x, p.y};
            bool plane = poly.form == Polyline::Form::plane;
            if (poly.count++ == 0) {
                b.move(plane ? poly.ocs.point({p.x, p.y, poly.elevation}) : p);
                poly.first = q;
            } else if (plane) {
                bulge_segment(b, poly.ocs, poly.last, poly.last_bulge, q, poly.elevation, false);
            } else {
                b.line(p);
            }
            poly.last = q;
            poly.last_bulge = e.real[42];
            break;
        }
        }
        if (poly.block < 0) stream_top();
    }

    void end_polyline() {
        if (!poly.open) return;
        poly.open = false;
        Builder b = poly_builder();
        bool closed = poly.flags & 1;
        switch (poly.form) {
        case Polyline::Form::mesh: {
            // Its M rows of N vertices, as the lines of each row and each
            // column.
            const auto& vs = poly.points;
            int flags = poly.flags;
            std::size_t m = poly.m > 0 ? static_cast<std::size_t>(poly.m) : 0;
            std::size_t n = poly.n > 0 ? static_cast<std::size_t>(poly.n) : 0;
            if (m * n > vs.size()) m = n ? vs.size() / n : 0;
            for (std::size_t i = 0; i < m; ++i) {
                for (std::size_t j = 0; j < n; ++j) {
                    if (j == 0) b.move(vs[i * n]);
                    else b.line(vs[i * n + j]);
                }
                if ((flags & 32) && n > 2) b.close();
            }
            for (std::size_t j = 0; j < n; ++j) {
                for (std::size_t i = 0; i < m; ++i) {
                    if (i == 0) b.move(vs[j]);
                    else b.line(vs[i * n + j]);
                }
                if ((flags & 1) && m > 2) b.close();
            }
            break;
        }
        case Polyline::Form::polyface: break;
        case Polyline::Form::plane:
            if (closed && poly.count > 0)
                bulge_segment(b, poly.ocs, poly.last, poly.last_bulge, poly.first, poly.elevation, true);
            [[fallthrough]];
        case Polyline::Form::space:
            if (closed && poly.count > 0) b.close();
            break;
        }
        poly.points.clear();
        if (poly.block >= 0) {
            b.end_path();
            return;
        }
        stream_top();
        end_stream();
    }

    // A polyline of ENTITIES is written as it is read, so that a long one
    // holds no more than its text: its path, begun in the sketch of ENTITIES,
    // goes to its layer's text every few thousand operations.
    struct PathStream {
        bool begun = false, shown = false;
        Layer* layer = nullptr;
        Chunks::Mark mark;
        Extents ext;
    } streamed;

    void stream_top(bool all = false) {
        Sketch& k = top;
        if (!all && k.ops.size() < 4096) return;
        Shape& s = k.shapes.back();
        PathStream& ps = streamed;
        if (!ps.begun) {
            ps.begun = true;
            Layer& l = layers[static_cast<std::size_t>(s.layer)];
            ps.shown = !l.frozen && !l.off;
            ps.layer = &l;
            if (ps.shown) {
                ps.mark = l.svg.mark();
                ps.ext = l.ext;
                finite = true;
                path_begin(l);
            }
        }
        if (ps.shown) path_ops(*ps.layer, k, s.ops, static_cast<std::uint32_t>(k.ops.size()), k.num.data() + s.num, Context{});
        k.ops.clear();
        k.num.clear();
        s.ops = s.num = 0;
    }

    void end_stream() {
        Shape& s = top.shapes.back();
        if (!streamed.begun && top.ops.empty()) {
            top.clear();
            return;
        }
        stream_top(true);
        PathStream& ps = streamed;
        if (ps.shown) {
            int aci = s.aci == kByBlock ? 7 : s.aci;
            path_end(*ps.layer, s, aci);
            if (!finite) drop(*ps.layer, ps.mark, ps.ext);
        }
        ps = PathStream{};
        top.clear();
    }

    // The entity's shapes into the sketch of its block or of ENTITIES.
    void build(const Record& e, Kind kind, int block) {
        // Not drawn: other kinds, invisible entities, those in paper space.
        if (kind == Kind::other || e.integer[60] == 1 || e.integer[67] == 1) return;
        int aci = e.has(62) ? e.integer[62] : kByLayer;
        if (aci < 0) aci = -aci;
        if (aci > kByLayer) aci = kByLayer;
        Builder b{target(block), layer(e.text[8]), aci};
        switch (kind) {
        case Kind::line:
        case Kind::line3d:
            b.shape(ShapeKind::path);
            b.move(point_of(e, 10));
            b.line(point_of(e, 11));
            b.end_path();
            break;
        case Kind::point:
            b.shape(ShapeKind::dot);
            b.k.put(point_of(e, 10));
            break;
        case Kind::circle:
        case Kind::arc: {
            Axes a = arbitrary_axes(normal_of(e));
            Affine ocs = from_axes(a.x, a.y, a.z);
            double r = e.real[40];
            Conic c{ocs.point(point_of(e, 10)), a.x * r, a.y * r, 0.0, 2.0 * kPi};
            if (kind == Kind::arc) {
                c.start = e.real[50] * kDegree;
                c.sweep = sweep_between(c.start, e.real[51] * kDegree);
            }
            b.shape(ShapeKind::conic);
            b.k.put(c);
            break;
        }
        case Kind::ellipse: {
            Vec3 major = point_of(e, 11);
            Vec3 minor = cross(unit(normal_of(e)), major) * e.real[40];
            double start = e.real[41], end = e.has(42) ? e.real[42] : 2.0 * kPi;
            // A whole turn written with a few digits may pass 2 pi.
            double sweep = end - start >= 2.0 * kPi - 1e-6 ? 2.0 * kPi : sweep_between(start, end);
            b.shape(ShapeKind::conic);
            b.k.put(Conic{point_of(e, 10), major, minor, start, sweep});
            break;
        }
        case Kind::lwpolyline: {
            const auto& vs = e.vertices;
            bulged_path(b, ocs_to_world(normal_of(e)), vs.size(), e.integer[70] & 1, e.real[38],
                        [&](std::size_t i) { return std::tuple{vs[i].x, vs[i].y, vs[i].bulge}; });
            break;
        }
        case Kind::polyline:
            // Ended by its SEQEND, or by the next record that is no VERTEX.
            begin_polyline(e, block, b.layer, aci);
            return;
        case Kind::vertex:
            if (poly.open) vertex(e);
            return;
        case Kind::seqend:
            end_polyline();
            return;
        case Kind::face: {
            Vec3 p[4] = {point_of(e, 10), point_of(e, 11), point_of(e, 12),
                         e.has(13) ? point_of(e, 13) : point_of(e, 12)};
            int hidden = e.integer[70];
            b.shape(ShapeKind::path);
            bool at_end = false;  // the path stands at the start of edge i
            for (int i = 0; i < 4; ++i) {
                if (hidden & (1 << i)) {
                    at_end = false;
                    continue;
                }
                if (!at_end) b.move(p[i]);
                if (i == 3 && (hidden & 15) == 0) {
                    b.close();
                } else {
                    b.line(p[(i + 1) % 4]);
                }
                at_end = true;
            }
            b.end_path();
            break;
        }
        case Kind::solid:
        case Kind::trace: {
            // The corners in the order 1, 2, 4, 3, as DXF gives them.
            Affine ocs = ocs_to_world(normal_of(e));
            b.shape(ShapeKind::fill);
            b.move(ocs.point(point_of(e, 10)));
            b.line(ocs.point(point_of(e, 11)));
            if (e.has(13)) b.line(ocs.point(point_of(e, 13)));
            b.line(ocs.point(point_of(e, 12)));
            b.close();
            b.end_path();
            break;
        }
        case Kind::text:
        case Kind::attrib:
            if (kind == Kind::attrib && (e.integer[70] & 1)) return;  // invisible
            text_entity(b, e, kind == Kind::attrib);
            break;
        case Kind::mtext:
            mtext_entity(b, e);
            break;
        case Kind::spline: {
            // Through its fit points when it has them, else along its
            // control polygon.
            const auto& pts = e.fit_points.size() >= 2 ? e.fit_points : e.control_points;
            if (pts.size() < 2) return;
            b.shape(ShapeKind::path);
            b.move({pts[0].x, pts[0].y, pts[0].z});
            for (std::size_t i = 1; i < pts.size(); ++i) b.line({pts[i].x, pts[i].y, pts[i].z});
            if (e.integer[70] & 1) b.close();
            b.end_path();
            break;
        }
        case Kind::insert:
        case Kind::dimension: {
            if (e.text[2].empty()) return;
            Shape& s = b.shape(ShapeKind::insert);
            b.k.text.append(e.text[2].view());
            s.text_len = static_cast<std::uint32_t>(e.text[2].size());
            auto& n = b.k.num;
            if (kind == Kind::dimension) {
                // The picture of a dimension is its block, in world
                // coordinates.
                n.insert(n.end(), kInsertDefaults, kInsertDefaults + kInsertNumbers);
            } else {
                b.k.put(point_of(e, 10));
                b.k.put(Vec3{e.real[41], e.real[42], e.real[43]});
                n.push_back(e.real[50]);
                b.k.put(normal_of(e));
                n.push_back(e.integer[70]);
                n.push_back(e.integer[71]);
                n.push_back(e.real[44]);
                n.push_back(e.real[45]);
            }
            break;
        }
        case Kind::other:
        case Kind::attdef:
        case Kind::shape:
        case Kind::block:
        case Kind::endblk:
        case Kind::layer:
            return;
        }
        if (block < 0) draw_top();
    }

    // A text frame from its origin and its em vectors along and up the
    // baseline; lines split by line feeds in raw.
    void text_shape(Builder& b, Vec3 origin, Vec3 along, Vec3 up, int anchor, double first, double step) {
        if (raw.empty()) return;
        Shape& s = b.shape(ShapeKind::text);
        s.anchor = static_cast<std::uint8_t>(anchor);
        b.k.put(origin);
        b.k.put(along);
        b.k.put(up);
        b.k.num.push_back(first);
        b.k.num.push_back(step);
        b.k.text += raw;
        s.text_len = static_cast<std::uint32_t>(b.k.text.size() - s.text);
    }

    void text_entity(Builder& b, const Record& e, bool attrib) {
        decoded.clear();
        decoder.decode(e.text[1], decoded);
        raw.clear();
        text_value(raw, decoded);
        int h = e.integer[72], v = e.integer[attrib ? 74 : 73];
        bool fitted = h == 3 || h == 5;  // between its two points
        Vec3 p = point_of(e, 10);
        bool second = (h != 0 || v != 0) && e.has(11);
        double rotation = e.real[50] * kDegree;
        if (fitted && second) {
            Vec3 d = point_of(e, 11) - p;
            if (d.x != 0.0 || d.y != 0.0) rotation = std::atan2(d.y, d.x);
        } else if (second) {
            p = point_of(e, 11);
        }
        double height = e.real[40] > 0.0 ? e.real[40] : 1.0;
        double width = e.real[41] > 0.0 ? e.real[41] : 1.0;
        auto [cos_r, sin_r] = cos_sin(rotation);
        Vec3 along{cos_r * height * width, sin_r * height * width, 0.0};
        Vec3 up{-sin_r * height, cos_r * height, 0.0};
        up = up + unit(along) * (height * std::tan(e.real[51] * kDegree));
        if (e.integer[71] & 2) along = -along;
        if (e.integer[71] & 4) up = -up;
        int anchor = fitted ? 0 : h == 1 || h == 4 ? 1 : h == 2 ? 2 : 0;
        double first = h == 4 || v == 2 ? 0.5 : v == 3 ? 1.0 : v == 1 ? -0.2 : 0.0;
        Affine ocs = ocs_to_world(normal_of(e));
        text_shape(b, ocs.point(p), ocs.vector(along), ocs.vector(up), anchor, first, 5.0 / 3.0);
    }

    void mtext_entity(Builder& b, const Record& e) {
        decoded.clear();
        decoder.decode(e.text[3], decoded);
        decoder.decode(e.text[1], decoded);
        raw.clear();
        mtext_value(raw, decoded);
        Vec3 n = unit(normal_of(e));
        Vec3 dir;
        if (e.has(11) || e.has(21) || e.has(31)) {
            dir = unit(point_of(e, 11));
        } else {
            Axes a = arbitrary_axes(n);
            auto [cos_r, sin_r] = cos_sin(e.real[50]);
            dir = a.x * cos_r + a.y * sin_r;
        }
        if (dir.x == 0.0 && dir.y == 0.0 && dir.z == 0.0) dir = {1, 0, 0};
        double height = e.real[40] > 0.0 ? e.real[40] : 1.0;
        Vec3 up = unit(cross(n, dir));
        int attach = e.integer[71] >= 1 && e.integer[71] <= 9 ? e.integer[71] - 1 : 0;
        double step = 5.0 / 3.0 * (e.has(44) && e.real[44] > 0.0 ? e.real[44] : 1.0);
        double lines = 1;
        for (char c : raw) lines += c == '\n';
        double block = 1.0 + (lines - 1) * step;
        double first = attach / 3 == 0 ? 1.0 : attach / 3 == 1 ? 1.0 - block / 2.0 : 1.0 - block;
        text_shape(b, point_of(e, 10), dir * height, up * height, attach % 3, first, step);
    }

    void draw_top() {
        draw(top, 0, static_cast<std::uint32_t>(top.shapes.size()), Context{});
        top.clear();
    }

    // ----- drawing

    void draw(const Sketch& k, std::uint32_t from, std::uint32_t to, const Context& ctx) {
        for (std::uint32_t i = from; i < to; ++i) {
            if (ctx.depth > 0) {
                // Every shape a block holds costs, drawn or not, so that
                // copies of what draws nothing cannot run on for ever.
                if (from_blocks >= kBlockBudget) {
                    note_budget(ctx.block);
                    return;
                }
                from_blocks += kVisitCost;
            }
            const Shape& s = k.shapes[i];
            int li = s.layer;
            if (ctx.layer >= 0 && li == 0) li = ctx.layer;  // layer 0 is always the first
            Layer& l = layers[static_cast<std::size_t>(li)];
            if (l.frozen || (l.off && s.kind != ShapeKind::insert)) continue;
            int aci = s.aci == kByBlock ? ctx.byblock : s.aci;
            if (s.kind == ShapeKind::insert) {
                insert(k, s, li, aci == kByLayer ? l.aci : aci, ctx);
                continue;
            }
            Chunks::Mark mark = l.svg.mark();
            Extents ext = l.ext;
            finite = true;
            const double* n = k.num.data() + s.num;
            switch (s.kind) {
            case ShapeKind::path:
            case ShapeKind::fill: path(l, k, s, aci, ctx); break;
            case ShapeKind::conic: conic(l, conic_at(n), aci, ctx); break;
            case ShapeKind::dot: dot(l, vec_at(n), aci, ctx); break;
            case ShapeKind::text: text(l, k, s, aci, ctx); break;
            case ShapeKind::insert: break;
            }
            if (ctx.depth > 0) from_blocks += l.svg.size() - mark.size;
            if (!finite) drop(l, mark, ext);
        }
    }

    // A shape that came out with a number no double holds (an overflow in
    // its geometry, such as the centre of a bulge of 1e200) is taken back
    // whole, and counted for a note.
    void drop(Layer& l, const Chunks::Mark& mark, const Extents& ext) {
        l.svg.rewind(mark);
        l.ext = ext;
        ++not_finite;
    }

    // Names in a comment, which may hold no "--".
    std::string shown_name(std::string_view name) {
        std::string utf8, escaped, out;
        decoder.decode(name, utf8);
        escape(escaped, utf8);
        out.reserve(escaped.size());
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == '-' && i + 1 < escaped.size() && escaped[i + 1] == '-') {
                out += "-\\x2D";
                ++i;
            } else {
                out += escaped[i];
            }
        }
        return out;
    }

    // Said once for each block, after the drawing. The place of the insert
    // is not given: a binary twin of the drawing gives the same document.
    void note(std::string_view name, const std::string& why) {
        notes.push_back("<!-- block \"" + shown_name(name) + "\" not drawn: " + why + " -->\n");
    }

    void note_budget(int block) {
        Block& blk = blocks[static_cast<std::size_t>(block)];
        if (!blk.noted_budget) note(blk.name, "blocks have spent the picture's budget of " + std::to_string(kBlockBudget >> 20) + " MiB");
        blk.noted_budget = true;
    }

    void defer(const Sketch& k, const Shape& s, std::string_view name) {
        auto [it, added] = deferred_name_index.try_emplace(std::string(name), static_cast<int>(deferred_names.size()));
        if (added) deferred_names.emplace_back(name);
        Deferred d{static_cast<std::uint32_t>(it->second), s.layer, s.aci, 0};
        const double* n = k.num.data() + s.num;
        for (int i = 0; i < kInsertNumbers; ++i) {
            if (std::bit_cast<std::uint64_t>(n[i]) == std::bit_cast<std::uint64_t>(kInsertDefaults[i])) continue;
            d.given = static_cast<std::uint16_t>(d.given | 1u << i);
            deferred_num.push_back(n[i]);
        }
        deferred.push_back(d);
    }

    // The inserts of blocks that were not there when they were read, each
    // drawn in its turn now that the whole drawing is known.
    void draw_deferred() {
        Sketch k;
        std::size_t next = 0;
        for (const Deferred& d : deferred) {
            k.clear();
            Shape s;
            s.kind = ShapeKind::insert;
            s.layer = d.layer;
            s.aci = d.aci;
            for (int i = 0; i < kInsertNumbers; ++i)
                k.num.push_back(d.given & (1u << i) ? deferred_num[next++] : kInsertDefaults[i]);
            k.text = deferred_names[d.name];
            s.text_len = static_cast<std::uint32_t>(k.text.size());
            k.shapes.push_back(s);
            draw(k, 0, 1, Context{});
        }
    }

    void insert(const Sketch& k, const Shape& s, int li, int aci, const Context& ctx) {
        std::string_view name(k.text.data() + s.text, s.text_len);
        auto it = block_index.find(name);
        if (it == block_index.end()) {
            if (ctx.depth == 0 && !finishing) {
                defer(k, s, name);  // perhaps its block comes later in the file
            } else if (missing_noted.find(name) == missing_noted.end()) {
                missing_noted.emplace(name);
                note(name, "the drawing has no such block");
            }
            return;
        }
        int bi = it->second;
        Block& blk = blocks[static_cast<std::size_t>(bi)];
        for (const Context* c = &ctx; c; c = c->outer) {
            if (c->block == bi) {
                if (!blk.noted_cycle) note(name, "it is inserted inside itself");
                blk.noted_cycle = true;
                return;
            }
        }
        if (ctx.depth >= kMaxDepth) {
            if (!blk.noted_depth) note(name, "blocks nested more than " + std::to_string(kMaxDepth) + " deep");
            blk.noted_depth = true;
            return;
        }
        const double* n = k.num.data() + s.num;
        Placement p;
        p.base = blk.base;
        p.at = vec_at(n);
        p.scale = vec_at(n + 3);
        p.rotation = n[6];
        p.normal = vec_at(n + 7);
        int cols = n[10] >= 1 ? static_cast<int>(n[10]) : 1, rows = n[11] >= 1 ? static_cast<int>(n[11]) : 1;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                // Every copy costs, so that an array of copies of an
                // empty block ends too.
                if (from_blocks >= kBlockBudget) {
                    note_budget(bi);
                    return;
                }
                from_blocks += kVisitCost;
                p.offset = {c * n[12], r * n[13]};
                Context inner;
                inner.m = ctx.m * insert_transform(p);
                inner.layer = li;
                inner.byblock = aci;
                inner.depth = ctx.depth + 1;
                inner.block = bi;
                inner.outer = &ctx;
                draw(block_shapes, blk.first, blk.last, inner);
            }
        }
    }

    // Attributes that end an element: its colour where it has one of its
    // own, and strokes one pixel wide at any zoom.
    static char* stroke_end(char* p, int aci) {
        if (aci != kByLayer) {
            p = put(p, " stroke=\"");
            p = rgb(p, colour_of(aci));
            *p++ = '"';
        }
        return put(p, " vector-effect=\"non-scaling-stroke\"/>\n");
    }
    static char* fill_colour(char* p, int aci) {
        if (aci == kByLayer) return put(p, " stroke=\"none\" fill=\"currentColor\"");
        p = put(p, " stroke=\"none\" fill=\"");
        p = rgb(p, colour_of(aci));
        *p++ = '"';
        return p;
    }

    // Whether what is written is finite: geometry that overflows a double
    // gives inf or NaN, and such a shape is not drawn.
    void check(Vec2 q) { finite = finite && std::isfinite(q.x) && std::isfinite(q.y); }
    void check(const Ellipse& el) {
        finite = finite && std::isfinite(el.rx) && std::isfinite(el.ry) && std::isfinite(el.angle);
    }

    // The arc of a plan conic from its start to its end, drawn on from
    // the current point: halves of at most half a turn, so that no arc's
    // ends lie close together. It ends at `end` where one is given, which
    // is where the path goes on from.
    char* arc_to(char* p, Vec2 c, Vec2 u, Vec2 v, double start, double sweep, const Vec2* end, Extents& ext) {
        if (end) ext.add_turns(c, u, v, start, sweep);
        else ext.add_arc(c, u, v, start, sweep);
        Ellipse el = principal(c, u, v);
        check(el);
        auto point = [&](int i, int parts) {
            Vec2 q = end && i == parts ? *end : at(c, u, v, start + sweep * i / parts);
            check(q);
            return q;
        };
        if (!(el.ry > el.rx * 1e-9)) {
            // Seen edge-on: a line that turns back at the ends of its axis.
            int steps = 16;
            for (int i = 1; i <= steps; ++i) {
                *p++ = 'L';
                p = xy(p, point(i, steps));
            }
            return p;
        }
        if (el.rx - el.ry <= el.rx * 1e-9) el.angle = 0.0;  // a circle's turn does not show
        int parts = sweep > kPi ? 2 : 1;
        bool clockwise = u.x * v.y - u.y * v.x < 0.0;  // in the plan, y up
        for (int i = 1; i <= parts; ++i) {
            *p++ = 'A';
            p = num(p, el.rx);
            *p++ = ' ';
            p = num(p, el.ry);
            *p++ = ' ';
            p = num(p, -el.angle / kDegree);
            // The document's y points down, which turns the sense around.
            p = put(p, clockwise ? " 0 1 " : " 0 0 ");
            p = xy(p, point(i, parts));
        }
        return p;
    }

    void path(Layer& l, const Sketch& k, const Shape& s, int aci, const Context& ctx) {
        path_begin(l);
        path_ops(l, k, s.ops, s.ops + s.op_count, k.num.data() + s.num, ctx);
        path_end(l, s, aci);
    }

    static void path_begin(Layer& l) {
        char* p = l.svg.room(64);
        p = put(p, "<path d=\"");
        l.svg.commit(p);
    }

    // The operations [from, to) of a sketch, their numbers from n on.
    void path_ops(Layer& l, const Sketch& k, std::uint32_t from, std::uint32_t to, const double* n,
                  const Context& ctx) {
        const Affine& m = ctx.m;
        bool moved = ctx.depth > 0;  // the top has no insert around it
        for (std::uint32_t i = from; i < to; ++i) {
            char* p = l.svg.room(kPiece);
            switch (k.ops[i]) {
            case Op::move:
            case Op::line: {
                Vec2 q = moved ? plan(m.point(vec_at(n))) : Vec2{n[0], n[1]};
                check(q);
                l.ext.add(q);
                *p++ = k.ops[i] == Op::move ? 'M' : 'L';
                p = xy(p, q);
                n += 3;
                break;
            }
            case Op::arc: {
                Conic c = map(m, conic_at(n));
                Vec2 end = moved ? plan(m.point(vec_at(n + 11))) : Vec2{n[11], n[12]};
                l.ext.add(end);
                p = arc_to(p, plan(c.c), plan(c.u), plan(c.v), c.start, c.sweep, &end, l.ext);
                n += 14;
                break;
            }
            case Op::close: *p++ = 'Z'; break;
            }
            l.svg.commit(p);
        }
    }

    static void path_end(Layer& l, const Shape& s, int aci) {
        char* p = l.svg.room(kPiece);
        *p++ = '"';
        if (s.kind == ShapeKind::fill) {
            p = fill_colour(p, aci);
            p = put(p, "/>\n");
        } else {
            p = stroke_end(p, aci);
        }
        l.svg.commit(p);
    }

    void conic(Layer& l, const Conic& k0, int aci, const Context& ctx) {
        Conic k = map(ctx.m, k0);
        Vec2 c = plan(k.c), u = plan(k.u), v = plan(k.v);
        char* p = l.svg.room(kPiece);
        if (k.sweep < 2.0 * kPi) {
            Vec2 a = at(c, u, v, k.start);
            p = put(p, "<path d=\"M");
            check(a);
            p = xy(p, a);
            p = arc_to(p, c, u, v, k.start, k.sweep, nullptr, l.ext);
            *p++ = '"';
        } else {
            l.ext.add_arc(c, u, v, 0.0, 2.0 * kPi);
            Ellipse el = principal(c, u, v);
            check(c);
            check(el);
            if (!(el.ry > el.rx * 1e-9)) {
                // Edge-on: the line of its larger axis.
                Vec2 d{el.rx * std::cos(el.angle), el.rx * std::sin(el.angle)};
                check(Vec2{c.x - d.x, c.y - d.y});
                check(Vec2{c.x + d.x, c.y + d.y});
                p = put(p, "<path d=\"M");
                p = xy(p, {c.x - d.x, c.y - d.y});
                *p++ = 'L';
                p = xy(p, {c.x + d.x, c.y + d.y});
                *p++ = '"';
            } else if (el.rx - el.ry <= el.rx * 1e-9) {
                p = put(p, "<circle cx=\"");
                p = num(p, c.x);
                p = put(p, "\" cy=\"");
                p = num(p, 0.0 - c.y);
                p = put(p, "\" r=\"");
                p = num(p, el.rx);
                *p++ = '"';
            } else {
                p = put(p, "<ellipse cx=\"");
                p = num(p, c.x);
                p = put(p, "\" cy=\"");
                p = num(p, 0.0 - c.y);
                p = put(p, "\" rx=\"");
                p = num(p, el.rx);
                p = put(p, "\" ry=\"");
                p = num(p, el.ry);
                *p++ = '"';
                if (el.angle != 0.0) {
                    p = put(p, " transform=\"rotate(");
                    p = num(p, -el.angle / kDegree);
                    *p++ = ' ';
                    p = xy(p, c);
                    p = put(p, ")\"");
                }
            }
        }
        p = stroke_end(p, aci);
        l.svg.commit(p);
    }

    void dot(Layer& l, Vec3 at3, int aci, const Context& ctx) {
        Vec2 q = plan(ctx.m.point(at3));
        check(q);
        l.ext.add(q);
        char* p = l.svg.room(kPiece);
        // A path of no length with round caps: a dot of the same size at
        // any zoom.
        p = put(p, "<path d=\"M");
        p = xy(p, q);
        p = put(p, "h0\" stroke-width=\"3\"");
        p = stroke_end(p, aci);
        l.svg.commit(p);
    }

    void text(Layer& l, const Sketch& k, const Shape& s, int aci, const Context& ctx) {
        const double* n = k.num.data() + s.num;
        Vec2 o = plan(ctx.m.point(vec_at(n)));
        Vec2 along = plan(ctx.m.vector(vec_at(n + 3))), up = plan(ctx.m.vector(vec_at(n + 6)));
        double first = n[9], step = n[10];
        std::string_view body(k.text.data() + s.text, s.text_len);
        check(o);
        check(along);
        check(up);

        // Its extents: a box of 0.6 em a character, from the descenders up
        // to one em above the first line and down to the last.
        std::size_t longest = 0, chars = 0, lines = 1;
        for (char c : body) {
            if (c == '\n') {
                ++lines;
                chars = 0;
            } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++chars > longest) {
                longest = chars;
            }
        }
        double w = 0.6 * static_cast<double>(longest);
        double x0 = s.anchor == 0 ? 0.0 : s.anchor == 1 ? -w / 2 : -w;
        double high = 1.0 - first, low = -first - (static_cast<double>(lines) - 1) * step - 0.25;
        for (double gx : {x0, x0 + w})
            for (double gy : {high, low})
                l.ext.add(Vec2{o.x + along.x * gx + up.x * gy, o.y + along.y * gx + up.y * gy});

        // The glyphs' own frame, x along the baseline and y down, in ems.
        char* p = l.svg.room(kPiece);
        p = put(p, "<text transform=\"matrix(");
        const double mat[6] = {along.x, -along.y, -up.x, up.y, o.x, 0.0 - o.y};
        for (int i = 0; i < 6; ++i) {
            if (i) *p++ = ' ';
            p = num(p, mat[i]);
        }
        p = put(p, ")\" font-size=\"1\"");
        if (s.anchor) p = put(p, s.anchor == 1 ? " text-anchor=\"middle\"" : " text-anchor=\"end\"");
        p = fill_colour(p, aci);
        if (body.find("  ") != std::string_view::npos || body.front() == ' ' || body.back() == ' ')
            p = put(p, " xml:space=\"preserve\"");
        if (lines == 1 && first != 0.0) {
            p = put(p, " y=\"");
            p = num(p, first);
            *p++ = '"';
        }
        *p++ = '>';
        l.svg.commit(p);
        std::size_t line = 0;
        while (true) {
            std::size_t end = body.find('\n');
            std::string_view one = body.substr(0, end);
            if (lines > 1) {
                p = l.svg.room(kPiece);
                p = put(p, "<tspan x=\"0\" y=\"");
                p = num(p, first + static_cast<double>(line) * step);
                p = put(p, "\">");
                l.svg.commit(p);
            }
            if (plain_ascii(one)) {
                l.svg.append(one);
            } else {
                scratch.clear();
                escape(scratch, one);
                l.svg.append(scratch);
            }
            if (lines > 1) l.svg.append("</tspan>");
            if (end == std::string_view::npos) break;
            body.remove_prefix(end + 1);
            ++line;
        }
        l.svg.append("</text>\n");
    }

    static constexpr std::size_t kPiece = 1024;

    // ----- the document

    void write(Stream& out) {
        finishing = true;
        draw_deferred();
        Extents ext;
        for (const Layer& l : layers)
            if (!l.off && !l.frozen) ext.add(l.ext);
        double x = 0, y = 0, w = 1, h = 1;
        if (!ext.empty()) {
            // What lies past the largest double (a text 1e308 high) is held
            // there, so that the view box stays finite.
            constexpr double kMax = std::numeric_limits<double>::max();
            auto held = [](double v) { return v < -kMax ? -kMax : v > kMax ? kMax : v; };
            double x0 = held(ext.min_x), x1 = held(ext.max_x), y0 = held(ext.min_y), y1 = held(ext.max_y);
            double dx = x1 - x0, dy = y1 - y0;
            double margin = (dx > dy ? dx : dy) * 0.02;
            if (!(margin > 0.0)) margin = 1.0;
            x = x0 - margin;
            y = -y1 - margin;
            w = dx + 2 * margin;
            h = dy + 2 * margin;
            if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h))) {
                // Wider than a double reaches: the margin from the halves,
                // the box held to what a double holds.
                margin = (x1 / 2 - x0 / 2 > y1 / 2 - y0 / 2 ? x1 / 2 - x0 / 2 : y1 / 2 - y0 / 2) * 0.04;
                x = held(x0 - margin);
                y = held(-y1 - margin);
                w = held(held(x1 + margin) - x);
                h = held(held(-y0 + margin) - y);
            }
        }
        char buf[512];
        char* p = buf;
        p = put(p, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"");
        const double box[4] = {x, y, w, h};
        for (int i = 0; i < 4; ++i) {
            if (i) *p++ = ' ';
            p = num(p, box[i]);
        }
        p = put(p, "\" fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" font-family=\"sans-serif\">\n");
        p = put(p, "<rect x=\"");
        p = num(p, x);
        p = put(p, "\" y=\"");
        p = num(p, y);
        p = put(p, "\" width=\"");
        p = num(p, w);
        p = put(p, "\" height=\"");
        p = num(p, h);
        p = put(p, "\" fill=\"#ffffff\"/>\n");
        out.write(buf, static_cast<std::size_t>(p - buf));
        for (const Layer& l : layers) {
            scratch.clear();
            std::string utf8;
            decoder.decode(l.name, utf8);
            escape(scratch, utf8);
            out.write("<g data-layer=\"");
            out.write(scratch);
            if (l.off || l.frozen) {
                out.write("\" display=\"none\"/>\n");
                continue;
            }
            p = buf;
            p = put(p, "\" color=\"");
            p = rgb(p, colour_of(l.aci));
            p = put(p, "\" stroke=\"currentColor\"");
            p = put(p, l.svg.empty() ? "/>\n" : ">\n");
            out.write(buf, static_cast<std::size_t>(p - buf));
            if (l.svg.empty()) continue;
            l.svg.write_to(out);
            out.write("</g>\n");
        }
        for (const std::string& n : notes) out.write(n);
        if (not_finite > 0) {
            out.write("<!-- " + std::to_string(not_finite) +
                      (not_finite == 1 ? " entity not drawn: its geometry is" : " entities not drawn: their geometry is") +
                      " past what a double holds -->\n");
        }
        out.write("</svg>\n");
    }
};

SvgReport::SvgReport(Stream& out) : out_(out) {}
SvgReport::~SvgReport() = default;

void SvgReport::begin_drawing(const DrawingInfo&) {
    d_ = std::make_unique<Drawing>();
    d_->layer("0");
}

void SvgReport::header(const Header& h) {
    d_->decoder.reset(h.has_acadver ? std::string_view(h.acadver) : std::string_view(),
                      h.has_codepage ? std::string_view(h.codepage) : std::string_view());
}

void SvgReport::entity(Section s, const Record& e) {
    Drawing& d = *d_;
    if (s == Section::tables) {
        d.table_entry(e);
        return;
    }
    Kind kind = e.type;
    // A POLYLINE ends at its SEQEND, or at any other record.
    if (d.poly.open && kind != Kind::vertex) {
        d.end_polyline();
        if (kind == Kind::seqend) return;
    }
    if (s == Section::entities) {
        d.build(e, kind, -1);
        return;
    }
    if (kind == Kind::block || kind == Kind::endblk) {
        d.end_block();
        if (kind == Kind::endblk) return;
        Block b;
        b.name.assign(e.text[2].view());
        b.base = point_of(e, 10);
        b.first = b.last = static_cast<std::uint32_t>(d.block_shapes.shapes.size());
        d.open_block = static_cast<int>(d.blocks.size());
        d.block_index[b.name] = d.open_block;  // a later block of the same name wins
        d.blocks.push_back(std::move(b));
        return;
    }
    if (d.open_block >= 0) d.build(e, kind, d.open_block);
}

// A block or POLYLINE that its section leaves open ends with it.
void SvgReport::end_section(Section) {
    d_->end_polyline();
    d_->end_block();
}

void SvgReport::end_drawing(int status) {
    Drawing& d = *d_;
    if (status == 0) {
        d.end_polyline();
        d.end_block();
        d.write(out_);
    }
    d_.reset();
}

}  // namespace dxf::modern
