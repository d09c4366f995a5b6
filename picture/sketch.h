// The frontend's own record of what entities draw, before it is placed:
// items (paths, fills, conics, dots, text frames, hatches and inserts of
// blocks)
// with their layer and colour number as the entity gives them. A block's
// sketch is in world coordinates, three numbers a point, kept once for
// every insert of it; that of ENTITIES is in the plan already, two a point,
// as a backend takes it, since it is handed on at once and never placed.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/aci.h"
#include "picture/geometry.h"
#include "picture/shapes.h"

namespace dxf::picture {

using geometry::Affine;
using geometry::Conic;
using geometry::Vec3;

enum class ItemKind : std::uint8_t { path, fill, conic, dot, text, insert, hatch };

struct Item {
    ItemKind kind = ItemKind::path;
    std::uint8_t anchor = 0;  // text: an Anchor
    std::int16_t aci = kAciByLayer;
    std::int32_t layer = 0;
    std::uint32_t ops = 0, op_count = 0;   // a path's ops
    std::uint32_t num = 0;                 // its numbers
    std::uint32_t text = 0, text_len = 0;  // a text's lines, an insert's block name
    double width = 0.0;                    // a path's stroke width, 0 a hairline
};

// An insert's numbers when the file gives none of its own.
inline constexpr int kInsertNumbers = 14;
inline constexpr double kInsertDefaults[kInsertNumbers] = {0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0};

// The numbers of each item in world coordinates: a move or line, its point
// (3); an arc, its conic (c, u, v, start, sweep) and its end (14); a
// quadratic curve, its control point and end (6), a cubic one, its two
// control points and end (9); a conic,
// its c, u, v, start and sweep (11); a dot, its point; a text, its origin,
// the vectors of one text height along and up its baseline, the first
// baseline below the origin and the line step, in heights (11); an insert,
// its point, scales, rotation, normal, columns, rows and their spacing
// (14); a hatch, the head picture/hatch.h describes, then its boundary's,
// a path's. In the plan, a path's as kOpNumbers gives them, a conic's c,
// u, v, start and sweep (8), a dot's point (2), a text's origin, along,
// up, first and step (8), a hatch's head with its points and vectors of 2;
// an insert's are the same.
struct Sketch {
    explicit Sketch(bool in_plan) : plan(in_plan) {}
    const bool plan;
    std::vector<Item> items;
    std::vector<Op> ops;
    std::vector<double> num;
    std::string text;

    void clear() {
        items.clear();
        ops.clear();
        num.clear();
        text.clear();
    }
    void put(Vec3 p) {
        num.push_back(p.x);
        num.push_back(p.y);
        num.push_back(p.z);
    }
    void put(Vec2 p) {
        num.push_back(p.x);
        num.push_back(p.y);
    }
    void put(const double* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) num.push_back(p[i]);
    }
    void put(const Conic& k) {
        put(k.c);
        put(k.u);
        put(k.v);
        num.push_back(k.start);
        num.push_back(k.sweep);
    }
};

inline Vec3 vec_at(const double* n) { return {n[0], n[1], n[2]}; }
inline Conic conic_at(const double* n) { return {vec_at(n), vec_at(n + 3), vec_at(n + 6), n[9], n[10]}; }

// The plan numbers of what lies in world coordinates, placed by m: what the
// frontend draws of a block's sketch, and, placed by the identity, what the
// sketch of ENTITIES keeps of a conic, a dot or a text frame, by the same
// arithmetic. From a point's numbers (3) to 2, from a conic's (11) to 8,
// from a text frame's (11) to 8, from an arc's (14) to 10.
inline void place_point(const Affine& m, Vec3 p, double* out) {
    Vec2 q = geometry::plan(m.point(p));
    out[0] = q.x;
    out[1] = q.y;
}
inline void place_point(const Affine& m, const double* n, double* out) { place_point(m, vec_at(n), out); }
inline void place_conic(const Affine& m, const Conic& k, double* out) {
    Conic c = geometry::map(m, k);
    const double plan[8] = {c.c.x, c.c.y, c.u.x, c.u.y, c.v.x, c.v.y, c.start, c.sweep};
    for (int i = 0; i < 8; ++i) out[i] = plan[i];
}
inline void place_conic(const Affine& m, const double* n, double* out) { place_conic(m, conic_at(n), out); }
inline void place_frame(const Affine& m, const double* n, double* out) {
    Vec2 o = geometry::plan(m.point(vec_at(n)));
    Vec2 along = geometry::plan(m.vector(vec_at(n + 3))), up = geometry::plan(m.vector(vec_at(n + 6)));
    const double plan[8] = {o.x, o.y, along.x, along.y, up.x, up.y, n[9], n[10]};
    for (int i = 0; i < 8; ++i) out[i] = plan[i];
}
inline void place_arc(const Affine& m, const double* n, double* out) {
    place_conic(m, n, out);
    place_point(m, n + 11, out + 8);
}

// One entity's items, as they are added to a sketch.
struct Builder {
    Sketch* k;
    int layer;
    int aci;

    Item& item(ItemKind kind) {
        Item s;
        s.kind = kind;
        s.aci = static_cast<std::int16_t>(aci);
        s.layer = layer;
        s.ops = static_cast<std::uint32_t>(k->ops.size());
        s.num = static_cast<std::uint32_t>(k->num.size());
        s.text = static_cast<std::uint32_t>(k->text.size());
        k->items.push_back(s);
        return k->items.back();
    }

    // A path. In the plan a move's or a line's point is kept as it is, an
    // arc's conic placed by the identity.
    void move(Vec3 p) {
        k->ops.push_back(Op::move);
        point(p);
    }
    void line(Vec3 p) {
        k->ops.push_back(Op::line);
        point(p);
    }
    // An arc that ends at `end`, which is where the path goes on from.
    void arc(const Conic& c, Vec3 end) {
        k->ops.push_back(Op::arc);
        if (k->plan) {
            plan_conic(c);
            k->put(Vec2{end.x, end.y});
        } else {
            k->put(c);
            k->put(end);
        }
    }
    void close() { k->ops.push_back(Op::close); }
    // Bezier curves from the current point.
    void quad(Vec3 c, Vec3 end) {
        k->ops.push_back(Op::quad);
        point(c);
        point(end);
    }
    void cubic(Vec3 c1, Vec3 c2, Vec3 end) {
        k->ops.push_back(Op::cubic);
        point(c1);
        point(c2);
        point(end);
    }
    // Ends the path begun last; an empty one is dropped.
    void end_path() {
        Item& s = k->items.back();
        s.op_count = static_cast<std::uint32_t>(k->ops.size() - s.ops);
        if (s.op_count == 0) k->items.pop_back();
    }

    // The numbers of a conic, a dot and a text frame.
    void conic(const Conic& c) {
        if (k->plan) plan_conic(c);
        else k->put(c);
    }
    void dot(Vec3 p) {
        if (!k->plan) {
            k->put(p);
            return;
        }
        double plan[2];
        place_point(Affine{}, p, plan);
        k->put(plan, 2);
    }
    void frame(Vec3 origin, Vec3 along, Vec3 up, double first, double step) {
        const double world[11] = {origin.x, origin.y, origin.z, along.x, along.y, along.z,
                                  up.x,     up.y,     up.z,     first,   step};
        if (k->plan) {
            double plan[8];
            place_frame(Affine{}, world, plan);
            k->put(plan, 8);
        } else {
            k->put(world, 11);
        }
    }

private:
    // A path's point in the plan is the point as it is.
    void point(Vec3 p) {
        if (k->plan) k->put(Vec2{p.x, p.y});
        else k->put(p);
    }
    // A conic as a block's sketch keeps it, placed by the identity.
    void plan_conic(const Conic& c) {
        double plan[8];
        place_conic(Affine{}, c, plan);
        k->put(plan, 8);
    }
};

// A bulge whose arc strays from its chord by less than this part of it is
// drawn straight: its centre lies so far off that an end computed from it
// misses the vertex.
inline constexpr double kLeastBulge = 1e-9;

// The segment of a plane path from a to `to`, the bulge that of a, in the
// coordinate system `ocs` at elevation z; a straight one that closes the
// path is left to the close.
inline void bulge_segment(Builder& b, const Affine& ocs, Vec2 a, double bulge, Vec2 to, double z, bool closing) {
    if (std::fabs(bulge) >= kLeastBulge && (a.x != to.x || a.y != to.y)) {
        geometry::BulgeArc arc = geometry::bulge_arc(a, to, bulge);
        Vec3 c = ocs.point({arc.center.x, arc.center.y, z});
        Vec3 u = ocs.vector({arc.radius, 0.0, 0.0}), v = ocs.vector({0.0, arc.radius, 0.0});
        b.arc(geometry::with_sweep(c, u, v, arc.start, arc.sweep), ocs.point({to.x, to.y, z}));
    } else if (!closing) {
        b.line(ocs.point({to.x, to.y, z}));
    }
}

}  // namespace dxf::picture
