// The drawing frontend. Each entity is first turned into items of a
// sketch: paths of lines and conic arcs, whole conics, dots, filled
// outlines, text frames, hatches and inserts. The items of a block are
// kept, once, for every insert of it; those of the ENTITIES section are
// handed to the backend at once and dropped. Drawing an item resolves its
// layer and colour through the inserts around it, places it by their maps
// and hands the backend its shape in the plan; an insert draws its block's
// items within the limits of depth and of the budget of blocks.
#include "picture/frontend.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "entities/modern/shown.h"
#include "io/encoding.h"
#include "picture/aci.h"
#include "picture/geometry.h"
#include "picture/hatch.h"
#include "picture/polyline.h"
#include "picture/sketch.h"
#include "picture/spline.h"

namespace dxf::picture {

using namespace geometry;
using modern::Kind;
using modern::Record;
using modern::Section;

namespace {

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
// Values of records.

constexpr double kDegree = kPi / 180.0;

Vec3 point_of(const Record& e, int code) { return {e.real[code], e.real[code + 10], e.real[code + 20]}; }
Vec3 normal_of(const Record& e) { return {e.extrusion[0], e.extrusion[1], e.extrusion[2]}; }

// A colour number as drawn: 7 (white or black by the background) black.
Colour colour_of(int aci) {
    if (aci == kAciByLayer) return kByLayer;
    return aci == 7 || aci <= 0 || aci > 255 ? 0x000000 : kAciRgb[aci];
}

// ---------------------------------------------------------------------------
// The drawing.

struct DrawingLayer {
    std::string name;
    int aci = 7;
    bool off = false, frozen = false;
};

struct Block {
    std::string name;
    Vec3 base;
    std::uint32_t first = 0, last = 0;  // its items in the block sketch
    bool noted_cycle = false, noted_depth = false, noted_budget = false;
};

// The inserts around the items being drawn.
struct Context {
    Affine m;
    int layer = -1;    // the layer that entities on layer 0 take; -1 at the top
    int byblock = 7;   // the colour that BYBLOCK entities take
    int depth = 0;
    int block = -1;    // the block being drawn
    const Context* outer = nullptr;
};

}  // namespace

struct Frontend::Drawing {
    explicit Drawing(Backend& b) : out(b) { layer("0"); }

    Backend& out;

    // The drawing's strings as UTF-8, by its version and code page.
    TextDecoder* decoder = nullptr;  // the drawing's
    std::string decoded, joined;

    std::vector<DrawingLayer> layers;
    NameIndex layer_index;
    std::string last_layer_name;
    int last_layer = 0;

    std::vector<Block> blocks;
    NameIndex block_index;
    Sketch block_items{false};  // of every block, each block's in one run
    int open_block = -1;

    Sketch top{true};  // the items of one entity of ENTITIES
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

    // What blocks have drawn as the backend counts it, and kVisitCost for
    // every copy of a block and every item of it met.
    std::size_t from_blocks = 0;
    std::unordered_set<std::string, FoldHash, FoldEqual> missing_noted;
    std::string raw;
    std::vector<double> placed;  // a piece of a block's path, placed
    SplinePath spline;
    double arrow = 2.5;  // the length of a LEADER's arrowhead
    PolylinePath lw;  // an LWPOLYLINE's

    HatchBuilder hatches;
    // A hatch's pattern lines in the plan, and what they draw.
    std::vector<PatternLine> pattern;
    std::vector<Op> pattern_ops;
    std::vector<double> pattern_num;
    std::size_t from_patterns = 0;  // what patterns have drawn, as the backend counts it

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
        DrawingLayer& l = layers[static_cast<std::size_t>(layer(e.text[2]))];
        int aci = e.integer[62];
        l.off = aci < 0;
        aci = aci < 0 ? -aci : aci;
        l.aci = aci >= 1 && aci <= 255 ? aci : 7;
        l.frozen = e.integer[70] & 1;
    }

    // ----- blocks

    Sketch& target(int block) { return block < 0 ? top : block_items; }

    void begin_block(const Record& e) {
        Block b;
        b.name.assign(e.text[2].view());
        b.base = point_of(e, 10);
        b.first = b.last = static_cast<std::uint32_t>(block_items.items.size());
        open_block = static_cast<int>(blocks.size());
        block_index[b.name] = open_block;  // a later block of the same name wins
        blocks.push_back(std::move(b));
    }

    // The block being read has all its items.
    void end_block() {
        if (open_block >= 0)
            blocks[static_cast<std::size_t>(open_block)].last = static_cast<std::uint32_t>(block_items.items.size());
        open_block = -1;
    }

    // ----- POLYLINE sequences from records
    //
    // The collector has settled each record's place in its sequence and
    // each VERTEX's role; what the picture adds is which of them it draws.

    struct Sequence {
        bool open = false;
        int block = -1;  // the block it belongs to, -1 in ENTITIES
        PolylinePath path;
    } seq;

    static PolylineHead head_of(const Record& e) {
        PolylineHead h;
        h.form = e.seq.form;
        h.flags = e.integer[70];
        h.m = e.integer[71];
        h.n = e.integer[72];
        h.normal = normal_of(e);
        h.elevation = e.real[30];
        return h;
    }

    static PolylineVertex vertex_of(const Record& e) {
        PolylineVertex v;
        v.role = role_of(e.seq.form, e.seq.vertex, e.integer[70]);
        v.at = point_of(e, 10);
        v.bulge = e.real[42];
        v.start_width = e.real[40];
        v.end_width = e.real[41];
        for (int i = 0; i < 4; ++i) v.corners[i] = e.integer[71 + i];
        return v;
    }

    void begin_polyline(const Record& e, int block, int layer, int aci) {
        PolylineHead h = head_of(e);
        seq.open = true;
        seq.block = block;
        seq.path.begin(h, Builder{&target(block), layer, aci});
    }

    void vertex(const Record& e) {
        seq.path.vertex(vertex_of(e));
        if (seq.block < 0 && (top.items.size() > 1 || top.ops.size() >= kStreamOps)) stream_top();
    }

    void end_polyline() {
        if (!seq.open) return;
        seq.open = false;
        seq.path.end();
        if (seq.block >= 0) {
            Builder{&block_items, 0, kAciByLayer}.end_path();
            return;
        }
        end_stream();
    }

    // A polyline of ENTITIES is handed on as it is read, so that a long one
    // holds no more than the backend keeps of it: the items it has ended
    // go to the backend after each vertex, and the path it is adding to
    // every few thousand operations, in pieces.
    static constexpr std::size_t kStreamOps = 4096;
    struct PathStream {
        bool begun = false, shown = false;
        Style style;
    } streamed;

    // Items before the last are whole; the last is too at the end.
    void stream_top(bool last = false) {
        Sketch& k = top;
        std::size_t count = k.items.size();
        if (count == 0 || (!last && count == 1 && k.ops.size() < kStreamOps)) return;
        std::size_t whole = last ? count : count - 1;
        for (std::size_t i = 0; i < whole; ++i) {
            std::size_t end = i + 1 < count ? k.items[i + 1].ops : k.ops.size();
            top_piece(k.items[i], end - k.items[i].ops, true);
        }
        if (last) return;
        Item open = k.items.back();
        std::size_t ops = k.ops.size() - open.ops;
        if (ops >= kStreamOps) {
            top_piece(open, ops, false);
            k.ops.clear();
            k.num.clear();
        } else {
            k.ops.erase(k.ops.begin(), k.ops.begin() + open.ops);
            k.num.erase(k.num.begin(), k.num.begin() + open.num);
        }
        open.ops = open.num = 0;
        k.items.assign(1, open);
    }

    // A piece of an item of the polyline, its first begins it.
    void top_piece(const Item& s, std::size_t ops, bool ends) {
        PathStream& ps = streamed;
        bool begins = !ps.begun;
        if (begins) {
            if (ops == 0) return;
            ps.begun = true;
            const DrawingLayer& l = layers[static_cast<std::size_t>(s.layer)];
            ps.shown = !l.frozen && !l.off;
            ps.style = {s.layer, colour_of(s.aci == kAciByBlock ? 7 : s.aci)};
        }
        if (ps.shown) {
            const Sketch& k = top;
            std::span<const Op> span(k.ops.data() + s.ops, ops);
            out.draw_path(Path{ps.style, s.kind == ItemKind::fill, span, k.num.data() + s.num, begins, ends, s.width});
        }
        if (ends) ps = PathStream{};
    }

    void end_stream() {
        stream_top(true);
        streamed = PathStream{};
        top.clear();
    }

    // ----- from records to items

    // The entity's items into the sketch of its block or of ENTITIES.
    void build(const Record& e, Kind kind, int block) {
        // Not drawn: other kinds, invisible entities, those in paper space.
        if (kind == Kind::other || e.invisible() || e.paperspace()) return;
        int aci = e.color();
        if (aci < 0) aci = -aci;
        if (aci > kAciByLayer) aci = kAciByLayer;
        Builder b{&target(block), layer(e.layer()), aci};
        switch (kind) {
        case Kind::line:
        case Kind::line3d:
            b.item(ItemKind::path);
            b.move(point_of(e, 10));
            b.line(point_of(e, 11));
            b.end_path();
            break;
        case Kind::point:
            b.item(ItemKind::dot);
            b.dot(point_of(e, 10));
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
            b.item(ItemKind::conic);
            b.conic(c);
            break;
        }
        case Kind::ellipse: {
            Vec3 major = point_of(e, 11);
            Vec3 minor = cross(unit(normal_of(e)), major) * e.real[40];
            double start = e.real[41], end = e.has(42) ? e.real[42] : 2.0 * kPi;
            // A whole turn written with a few digits may pass 2 pi.
            double sweep = end - start >= 2.0 * kPi - 1e-6 ? 2.0 * kPi : sweep_between(start, end);
            b.item(ItemKind::conic);
            b.conic(Conic{point_of(e, 10), major, minor, start, sweep});
            break;
        }
        case Kind::lwpolyline:
            lwpolyline(b, e);
            break;
        case Kind::polyline:
            // Ended by its SEQEND, or by the next record that is no VERTEX.
            begin_polyline(e, block, b.layer, aci);
            return;
        case Kind::vertex:
            if (seq.open) vertex(e);
            return;
        case Kind::seqend:
            end_polyline();
            return;
        case Kind::face: {
            Vec3 p[4] = {point_of(e, 10), point_of(e, 11), point_of(e, 12),
                         e.has(13) ? point_of(e, 13) : point_of(e, 12)};
            int hidden = e.integer[70];
            b.item(ItemKind::path);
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
            b.item(ItemKind::fill);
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
        case Kind::spline:
            spline_entity(b, e);
            break;
        case Kind::leader:
            leader(b, e);
            break;
        case Kind::hatch:
            hatches.build(b, e);
            break;
        case Kind::insert:
        case Kind::dimension: {
            if (e.text[2].empty()) return;
            Item& s = b.item(ItemKind::insert);
            b.k->text.append(e.text[2].view());
            s.text_len = static_cast<std::uint32_t>(e.text[2].size());
            auto& n = b.k->num;
            if (kind == Kind::dimension) {
                // The picture of a dimension is its block, in world
                // coordinates.
                n.insert(n.end(), kInsertDefaults, kInsertDefaults + kInsertNumbers);
            } else {
                b.k->put(point_of(e, 10));
                b.k->put(Vec3{e.real[41], e.real[42], e.real[43]});
                n.push_back(e.real[50]);
                b.k->put(normal_of(e));
                n.push_back(e.integer[70]);
                n.push_back(e.integer[71]);
                n.push_back(e.real[44]);
                n.push_back(e.real[45]);
            }
            break;
        }
        case Kind::other:
        case Kind::xline:  // infinite: no picture holds it
        case Kind::ray:
        case Kind::attdef:
        case Kind::shape:
        case Kind::block:
        case Kind::endblk:
        case Kind::layer:
            return;
        }
        if (block < 0) draw_top();
    }

    // A text frame from its origin and its vectors of one text height
    // along and up the baseline; lines split by line feeds in raw.
    void text_item(Builder& b, Vec3 origin, Vec3 along, Vec3 up, Anchor anchor, double first, double step) {
        if (raw.empty()) return;
        Item& s = b.item(ItemKind::text);
        s.anchor = static_cast<std::uint8_t>(anchor);
        b.frame(origin, along, up, first, step);
        b.k->text += raw;
        s.text_len = static_cast<std::uint32_t>(b.k->text.size() - s.text);
    }

    void text_entity(Builder& b, const Record& e, bool attrib) {
        decoded.clear();
        decoder->decode(e.text[1], decoded);
        raw.clear();
        modern::text_shown(raw, decoded);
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
        Anchor anchor = fitted ? Anchor::start : h == 1 || h == 4 ? Anchor::middle : h == 2 ? Anchor::end : Anchor::start;
        double first = h == 4 || v == 2 ? 0.5 : v == 3 ? 1.0 : v == 1 ? -0.2 : 0.0;
        Affine ocs = ocs_to_world(normal_of(e));
        text_item(b, ocs.point(p), ocs.vector(along), ocs.vector(up), anchor, first, 5.0 / 3.0);
    }

    void mtext_entity(Builder& b, const Record& e) {
        // The chunks and the 1 are one text, decoded whole: an escape may
        // run across their boundary.
        decoded.clear();
        joined.assign(e.text[3].view());
        joined.append(e.text[1].view());
        decoder->decode(joined, decoded);
        raw.clear();
        modern::mtext_shown(raw, decoded);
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
        // The first baseline one height below the top of the capitals; the
        // block from there to the last baseline centred on the point, or
        // ending on it, so that the last baseline lies on it exactly.
        double below = (lines - 1) * step;
        double first = attach / 3 == 0 ? 1.0 : attach / 3 == 1 ? 0.5 - below / 2.0 : -below;
        text_item(b, point_of(e, 10), dir * height, up * height, static_cast<Anchor>(attach % 3), first, step);
    }

    // Its segments' widths are its constant width (43) where it is not 0,
    // as CAD programs draw it, whatever its vertices say, else its
    // vertices' (40, 41).
    void lwpolyline(Builder& b, const Record& e) {
        const auto& vs = e.vertices;
        if (vs.empty()) return;
        PolylineHead h;
        h.flags = e.integer[70];
        h.normal = normal_of(e);
        h.elevation = e.real[38];
        const auto& ws = e.widths;
        bool each = false;
        for (const modern::Widths& w : ws) each = each || w.start != 0.0 || w.end != 0.0;
        double constant = e.real[43] > 0.0 ? e.real[43] : 0.0;
        if (!each && constant == 0.0) {
            // No width, as most have: one path, straight from the record.
            Affine ocs = ocs_to_world(h.normal);
            double z = h.elevation;
            bool closed = h.flags & 1;
            std::size_t n = vs.size(), segments = closed ? n : n - 1;
            b.item(ItemKind::path);
            b.move(ocs.point({vs[0].x, vs[0].y, z}));
            for (std::size_t i = 0; i < segments; ++i) {
                const modern::Vertex &from = vs[i], &to = vs[i + 1 == n ? 0 : i + 1];
                bulge_segment(b, ocs, {from.x, from.y}, from.bulge, {to.x, to.y}, z, closed && i + 1 == n);
            }
            if (closed) b.close();
            b.end_path();
            return;
        }
        lw.begin(h, b);
        for (std::size_t i = 0; i < vs.size(); ++i) {
            PolylineVertex v;
            v.at = {vs[i].x, vs[i].y, 0.0};
            v.bulge = vs[i].bulge;
            v.start_width = constant > 0.0 || i >= ws.size() ? constant : ws[i].start;
            v.end_width = constant > 0.0 || i >= ws.size() ? constant : ws[i].end;
            lw.vertex(v);
        }
        lw.end();
        b.end_path();
    }

    // Its vertices joined, straight, and where 71 asks for one (it does
    // without it), a closed filled arrowhead with its tip at the first
    // vertex, pointing away from the first later vertex that lies elsewhere:
    // a third as wide as it is long, in the plane of its normal.
    void leader(Builder& b, const Record& e) {
        const auto& vs = e.leader_vertices;
        if (vs.size() < 2) return;
        auto at = [&](std::size_t i) { return Vec3{vs[i].x, vs[i].y, vs[i].z}; };
        b.item(ItemKind::path);
        b.move(at(0));
        for (std::size_t i = 1; i < vs.size(); ++i) b.line(at(i));
        b.end_path();
        if ((e.has(71) && e.integer[71] == 0) || !(arrow > 0.0)) return;
        Vec3 tip = at(0), d;
        for (std::size_t i = 1; i < vs.size() && d.x == 0.0 && d.y == 0.0 && d.z == 0.0; ++i) d = unit(at(i) - tip);
        Vec3 side = unit(cross(unit(normal_of(e)), d)) * (arrow / 6.0);
        if (side.x == 0.0 && side.y == 0.0 && side.z == 0.0) return;
        Vec3 base = tip + d * arrow;
        b.item(ItemKind::fill);
        b.move(tip);
        b.line(base + side);
        b.line(base - side);
        b.close();
        b.end_path();
    }

    // Its curve from its control points; where it has none or they give no
    // curve, the cubic curve through its fit points, with its tangents (12,
    // 13) where it has them, closed by 70 & 1; else straight through its
    // points.
    void spline_entity(Builder& b, const Record& e) {
        const auto& cp = e.control_points;
        if (!cp.empty()) {
            std::size_t n = cp.size(), knots = e.knots.size();
            // Without its 71, the degree that its knots imply.
            int degree = e.integer[71];
            if (!e.has(71)) degree = knots > n ? static_cast<int>(std::min<std::size_t>(knots - n - 1, 1 << 16)) : 0;
            b.item(ItemKind::path);
            bool drawn = spline.add(b, degree, {cp.begin(), n}, {e.knots.begin(), knots},
                                    {e.weights.begin(), e.weights.size()});
            b.end_path();
            if (drawn) return;
        }
        const auto& fit = e.fit_points;
        if (fit.size() >= 2) {
            Vec3 start = point_of(e, 12), end = point_of(e, 13);
            b.item(ItemKind::path);
            bool drawn = spline.add_through(b, {fit.begin(), fit.size()}, e.has(12) ? &start : nullptr,
                                            e.has(13) ? &end : nullptr, e.integer[70] & 1);
            b.end_path();
            if (drawn) return;
        }
        const auto& pts = e.fit_points.size() >= 2 ? e.fit_points : e.control_points;
        if (pts.size() < 2) return;
        b.item(ItemKind::path);
        b.move({pts[0].x, pts[0].y, pts[0].z});
        for (std::size_t i = 1; i < pts.size(); ++i) b.line({pts[i].x, pts[i].y, pts[i].z});
        if (e.integer[70] & 1) b.close();
        b.end_path();
    }

    void draw_top() {
        draw(top, 0, static_cast<std::uint32_t>(top.items.size()), Context{});
        top.clear();
    }

    // ----- drawing

    void draw(const Sketch& k, std::uint32_t from, std::uint32_t to, const Context& ctx) {
        for (std::uint32_t i = from; i < to; ++i) {
            if (ctx.depth > 0) {
                // Every item a block holds costs, drawn or not, so that
                // copies of what draws nothing cannot run on for ever.
                if (from_blocks >= kBlockBudget) {
                    note_budget(ctx.block);
                    return;
                }
                from_blocks += kVisitCost;
            }
            const Item& s = k.items[i];
            int li = s.layer;
            if (ctx.layer >= 0 && li == 0) li = ctx.layer;  // layer 0 is always the first
            const DrawingLayer& l = layers[static_cast<std::size_t>(li)];
            if (l.frozen || (l.off && s.kind != ItemKind::insert)) continue;
            int aci = s.aci == kAciByBlock ? ctx.byblock : s.aci;
            if (s.kind == ItemKind::insert) {
                insert(k, s, li, aci == kAciByLayer ? l.aci : aci, ctx);
                continue;
            }
            std::size_t drawn = shape(k, s, Style{li, colour_of(aci)}, ctx);
            if (ctx.depth > 0) from_blocks += drawn;
        }
    }

    // The item's shape, handed to the backend in the plan: as the sketch
    // of ENTITIES keeps it, or placed by the inserts around a block's.
    std::size_t shape(const Sketch& k, const Item& s, Style style, const Context& ctx) {
        const double* n = k.num.data() + s.num;
        double at[8];
        switch (s.kind) {
        case ItemKind::path:
        case ItemKind::fill: {
            std::span<const Op> ops(k.ops.data() + s.ops, s.op_count);
            bool fill = s.kind == ItemKind::fill;
            if (k.plan) return out.draw_path(Path{style, fill, ops, n, true, true, s.width});
            return placed_path(style, fill, s.width, ops, n, ctx.m);
        }
        case ItemKind::conic:
            if (!k.plan) {
                place_conic(ctx.m, n, at);
                n = at;
            }
            return out.draw_conic(ConicArc{style, {n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}, n[6], n[7]});
        case ItemKind::dot:
            if (!k.plan) {
                place_point(ctx.m, n, at);
                n = at;
            }
            return out.draw_dot(Dot{style, {n[0], n[1]}});
        case ItemKind::text: {
            if (!k.plan) {
                place_frame(ctx.m, n, at);
                n = at;
            }
            std::string_view lines(k.text.data() + s.text, s.text_len);
            return out.draw_text(Text{style, {n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}, n[6], n[7],
                                      static_cast<Anchor>(s.anchor), lines});
        }
        case ItemKind::hatch: return hatch(k, s, style, ctx);
        case ItemKind::insert: break;
        }
        return 0;
    }

    // A hatch placed: its pattern's lines made over the box around its
    // boundary in the plan. A pattern past its limit, or past the budget of
    // patterns, is drawn solid; one whose numbers overflow gives a point
    // that no double holds, so that the backend takes the hatch back as it
    // takes back any such shape.
    std::size_t hatch(const Sketch& k, const Item& s, Style style, const Context& ctx) {
        const double* n = k.num.data() + s.num;
        bool solid = n[0] != 0.0;
        if (n[1] >= 0.0) style.colour = static_cast<Colour>(n[1]);
        auto lines = static_cast<std::size_t>(n[2]);
        n += kHatchHead;
        pattern.clear();
        auto vector_at = [&](const double* v) {
            return k.plan ? Vec2{v[0], v[1]} : geometry::plan(ctx.m.vector(vec_at(v)));
        };
        for (std::size_t i = 0; i < lines; ++i) {
            PatternLine l;
            l.base = k.plan ? Vec2{n[0], n[1]} : geometry::plan(ctx.m.point(vec_at(n)));
            std::size_t dim = k.plan ? 2 : 3;
            l.along = vector_at(n + dim);
            l.offset = vector_at(n + 2 * dim);
            n += 3 * dim;
            auto dashes = static_cast<std::size_t>(n[0]);
            l.dashes = {n + 1, dashes};
            n += 1 + dashes;
            pattern.push_back(l);
        }
        std::span<const Op> ops(k.ops.data() + s.ops, s.op_count);
        if (!k.plan) {
            if (placed.size() < 10 * ops.size()) placed.resize(10 * ops.size());
            place_ops(ctx.m, ops, n, placed.data());
            n = placed.data();
        }
        pattern_ops.clear();
        pattern_num.clear();
        Solid why = Solid::fill;
        std::size_t limit = 0;
        if (!solid && from_patterns >= kPatternBudget) {
            solid = true;
            why = Solid::budget;
            limit = kPatternBudget;
        }
        if (!solid) {
            switch (pattern_lines(path_extents(ops, n), pattern, pattern_ops, pattern_num)) {
            case PatternFill::drawn: break;
            case PatternFill::dense:
                solid = true;
                why = Solid::dense;
                limit = kMaxPatternDashes;
                break;
            case PatternFill::not_finite:
                pattern_ops.push_back(Op::move);
                pattern_num.insert(pattern_num.end(), 2, HUGE_VAL);
                break;
            }
        }
        std::size_t drawn = out.draw_hatch(Hatch{style, ops, n, solid, pattern_ops, pattern_num.data(), why, limit});
        if (!solid) from_patterns += drawn;
        return drawn;
    }

    // The plan numbers of a block's path placed by m, into p; returns where
    // the path's numbers in the sketch end.
    static const double* place_ops(const Affine& m, std::span<const Op> ops, const double* n, double* p) {
        for (Op op : ops) {
            switch (op) {
            case Op::move:
            case Op::line:
                place_point(m, n, p);
                n += 3;
                p += 2;
                break;
            case Op::arc:
                place_arc(m, n, p);
                n += 14;
                p += 10;
                break;
            case Op::close: break;
            case Op::quad:
            case Op::cubic:
                for (int k = op == Op::quad ? 2 : 3; k > 0; --k) {
                    place_point(m, n, p);
                    n += 3;
                    p += 2;
                }
                break;
            }
        }
        return n;
    }

    // A block's path placed by m, handed on in pieces of a bounded size.
    static constexpr std::size_t kPieceOps = 1024;
    // A width is scaled by the map's scale of areas in the plan, the scale
    // of lengths where it scales evenly.
    std::size_t placed_path(Style style, bool fill, double width, std::span<const Op> ops, const double* n,
                            const Affine& m) {
        if (width > 0.0) width *= std::sqrt(std::fabs(m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0]));
        std::size_t drawn = 0;
        std::size_t from = 0;
        do {
            std::size_t to = ops.size() - from > kPieceOps ? from + kPieceOps : ops.size();
            if (placed.size() < 10 * (to - from)) placed.resize(10 * (to - from));
            n = place_ops(m, ops.subspan(from, to - from), n, placed.data());
            Path piece{style, fill, ops.subspan(from, to - from), placed.data(), from == 0, to == ops.size(), width};
            drawn += out.draw_path(piece);
            from = to;
        } while (from < ops.size());
        return drawn;
    }

    // Said once for each block, after the drawing: its name as UTF-8.
    void note(std::string_view name, NotDrawn why, std::size_t limit) {
        std::string utf8;
        decoder->decode(name, utf8);
        out.not_drawn(BlockNote{utf8, why, limit});
    }

    void note_budget(int block) {
        Block& blk = blocks[static_cast<std::size_t>(block)];
        if (!blk.noted_budget) note(blk.name, NotDrawn::budget, kBlockBudget);
        blk.noted_budget = true;
    }

    void defer(const Sketch& k, const Item& s, std::string_view name) {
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
        out.hold();
    }

    // The inserts of blocks that were not there when they were read, each
    // drawn in its turn now that the whole drawing is known, in the place
    // it held.
    void draw_deferred() {
        Sketch k(false);
        std::size_t next = 0, place = 0;
        for (const Deferred& d : deferred) {
            out.fill(place++);
            k.clear();
            Item s;
            s.kind = ItemKind::insert;
            s.layer = d.layer;
            s.aci = d.aci;
            for (int i = 0; i < kInsertNumbers; ++i)
                k.num.push_back(d.given & (1u << i) ? deferred_num[next++] : kInsertDefaults[i]);
            k.text = deferred_names[d.name];
            s.text_len = static_cast<std::uint32_t>(k.text.size());
            k.items.push_back(s);
            draw(k, 0, 1, Context{});
        }
    }

    void insert(const Sketch& k, const Item& s, int li, int aci, const Context& ctx) {
        std::string_view name(k.text.data() + s.text, s.text_len);
        auto it = block_index.find(name);
        if (it == block_index.end()) {
            if (ctx.depth == 0 && !finishing) {
                defer(k, s, name);  // perhaps its block comes later in the file
            } else if (missing_noted.find(name) == missing_noted.end()) {
                missing_noted.emplace(name);
                note(name, NotDrawn::missing, 0);
            }
            return;
        }
        int bi = it->second;
        Block& blk = blocks[static_cast<std::size_t>(bi)];
        for (const Context* c = &ctx; c; c = c->outer) {
            if (c->block == bi) {
                if (!blk.noted_cycle) note(name, NotDrawn::cycle, 0);
                blk.noted_cycle = true;
                return;
            }
        }
        if (ctx.depth >= kMaxDepth) {
            if (!blk.noted_depth) note(name, NotDrawn::depth, kMaxDepth);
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
                draw(block_items, blk.first, blk.last, inner);
            }
        }
    }

    // ----- the end

    void finish() {
        finishing = true;
        draw_deferred();
        std::vector<Layer> shown(layers.size());
        for (std::size_t i = 0; i < layers.size(); ++i) {
            decoder->decode(layers[i].name, shown[i].name);
            shown[i].colour = colour_of(layers[i].aci);
            shown[i].hidden = layers[i].off || layers[i].frozen;
        }
        out.finish(shown);
    }
};

Frontend::Frontend(Backend& out) : d_(std::make_unique<Drawing>(out)) {}
Frontend::~Frontend() = default;

void Frontend::begin(TextDecoder& decoder) { d_->decoder = &decoder; }

// A LEADER's arrowhead is $DIMASZ long (2.5 without it), scaled by
// $DIMSCALE, whose 0 (scaled by the viewport) or a negative one is taken
// as 1.
void Frontend::header(const modern::Header& h) {
    double size = h.has_dimasz ? h.dimasz : 2.5;
    double scale = h.has_dimscale && h.dimscale > 0.0 ? h.dimscale : 1.0;
    d_->arrow = size * scale;
}

void Frontend::record(Section s, const Record& e) {
    Drawing& d = *d_;
    if (s == Section::tables) {
        d.table_entry(e);
        return;
    }
    Kind kind = e.type;
    if (e.seq.ends_open) d.end_polyline();
    if (s == Section::entities) {
        d.build(e, kind, -1);
        return;
    }
    if (kind == Kind::block || kind == Kind::endblk) {
        d.end_block();
        if (kind == Kind::block) d.begin_block(e);
        return;
    }
    if (d.open_block >= 0) d.build(e, kind, d.open_block);
}

void Frontend::end_section(Section) {
    d_->end_polyline();
    d_->end_block();
}

void Frontend::finish() {
    d_->end_polyline();
    d_->end_block();
    d_->finish();
}

}  // namespace dxf::picture
