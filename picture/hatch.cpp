// A HATCH's boundary into a sketch, and its pattern's lines over a box.
#include "picture/hatch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "picture/aci.h"

namespace dxf::picture {

using namespace geometry;
using Edge = HatchBuilder::Edge;

namespace {

constexpr double kDegree = kPi / 180.0;

// Whether two ends of edges are one point, as written with a few digits
// less than a double has.
bool near(Vec2 a, Vec2 b) {
    double scale = std::max({1.0, std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
    return std::fabs(a.x - b.x) <= 1e-9 * scale && std::fabs(a.y - b.y) <= 1e-9 * scale;
}

void reverse(Edge& e) {
    std::swap(e.a, e.b);
    e.t0 += e.sweep;
    e.sweep = -e.sweep;
    e.reversed = !e.reversed;
}

// The counter-clockwise sweep from one angle to another in degrees, in
// (0, 360]: equal angles, and 0 to 360, a whole turn. Taken in degrees,
// where a file's whole turns are exact.
double sweep_degrees(double from, double to) {
    double s = std::fmod(to - from, 360.0);
    return s <= 0.0 ? s + 360.0 : s;
}

// An arc edge of the conic c + u cos t + v sin t between the angles 50
// and 51 (from its major axis, seen from the centre). DXF writes a
// clockwise one (73 = 0) by the angles of its counter-clockwise mirror,
// so its points are those of the counter-clockwise arc from 360 - 51 to
// 360 - 50: it is made so, and runs backwards where the edge before it
// ends at its end, as any edge may (HatchBuilder::edge_path). An
// ellipse's parameter t at the angle a has tan t = tan a / ratio, in the
// same quadrant.
Edge arc_edge(Vec2 c, Vec2 u, Vec2 v, double ratio, const modern::HatchEdge& edge) {
    double from = edge.ccw ? edge.start : 360.0 - edge.end, to = edge.ccw ? edge.end : 360.0 - edge.start;
    auto param = [ratio](double degrees) {
        auto [cos_a, sin_a] = cos_sin(degrees * kDegree);
        return ratio == 1.0 ? degrees * kDegree : std::atan2(sin_a, cos_a * ratio);
    };
    double sweep = sweep_degrees(from, to);
    Edge e;
    e.form = Edge::Form::arc;
    e.c = c, e.u = u, e.v = v;
    e.t0 = param(from);
    e.sweep = sweep == 360.0 ? 2.0 * kPi : ratio == 1.0 ? sweep * kDegree : sweep_between(e.t0, param(to));
    e.a = at(c, u, v, e.t0);
    e.b = at(c, u, v, e.t0 + e.sweep);
    return e;
}

}  // namespace

void HatchBuilder::build(Builder b, const modern::Record& e) {
    const modern::Hatch& h = e.hatch;
    bool solid = (e.integer[70] & 1) || h.gradient;
    if (h.paths.empty() || (!solid && h.pattern.empty())) return;
    // A gradient is drawn in its first colour, and its true colour (421)
    // where it has one.
    double own = -1.0;
    if (h.gradient && h.has_gradient_rgb) {
        own = static_cast<double>(h.gradient_rgb & 0xFFFFFF);
    } else if (h.gradient && h.has_gradient_aci && h.gradient_aci >= 1 && h.gradient_aci <= 255) {
        own = h.gradient_aci == 7 ? 0.0 : static_cast<double>(kAciRgb[h.gradient_aci]);
    }
    ocs_ = ocs_to_world({e.extrusion[0], e.extrusion[1], e.extrusion[2]});
    z_ = e.real[30];
    Sketch& k = *b.k;
    b.item(ItemKind::hatch);
    k.num.push_back(solid ? 1.0 : 0.0);
    k.num.push_back(own);
    k.num.push_back(solid ? 0.0 : static_cast<double>(h.pattern.size()));
    auto put = [&](Vec3 p) {
        if (k.plan) k.put(plan(p));
        else k.put(p);
    };
    if (!solid) {
        for (const modern::PatternLine& l : h.pattern) {
            auto [cos_a, sin_a] = cos_sin(l.angle * kDegree);
            put(ocs_.point({l.base[0], l.base[1], z_}));
            put(ocs_.vector({cos_a, sin_a, 0.0}));
            put(ocs_.vector({l.offset[0], l.offset[1], 0.0}));
            k.num.push_back(static_cast<double>(l.dashes));
            k.put(h.dashes.begin() + l.dash0, l.dashes);
        }
    }
    for (const modern::HatchPath& path : h.paths) {
        if (!(path.flags & 2)) {
            edge_path(b, h, path);
            continue;
        }
        // A polyline path, closed by a straight line where 73 does not
        // close it with the bulge of its last vertex.
        if (path.count == 0) continue;
        const modern::Vertex* v = h.vertices.begin() + path.first;
        b.move(ocs_.point({v[0].x, v[0].y, z_}));
        for (std::size_t i = 0; i + 1 < path.count; ++i)
            bulge_segment(b, ocs_, {v[i].x, v[i].y}, v[i].bulge, {v[i + 1].x, v[i + 1].y}, z_, false);
        const modern::Vertex& last = v[path.count - 1];
        if (path.closed && path.count > 1) bulge_segment(b, ocs_, {last.x, last.y}, last.bulge, {v[0].x, v[0].y}, z_, true);
        b.close();
    }
    b.end_path();
}

// An edge path's edges joined into loops. Writers do not always give each
// edge in the sense of the loop, so one that ends where the last one ended
// runs backwards (the first, where it starts where the second starts or
// ends); an edge that meets neither end begins a new loop where the last
// one has closed, and is joined to it by a straight line where it has not.
void HatchBuilder::edge_path(Builder& b, const modern::Hatch& h, const modern::HatchPath& path) {
    edges_.clear();
    points_.clear();
    for (std::size_t i = path.first; i < path.first + path.count; ++i) {
        const modern::HatchEdge& edge = h.edges[i];
        Vec2 p0{edge.x0, edge.y0}, p1{edge.x1, edge.y1};
        switch (edge.type) {
        case 1: {
            Edge e;
            e.a = p0;
            e.b = p1;
            edges_.push_back(e);
            break;
        }
        case 2: {
            double r = std::fabs(edge.radius);
            if (r > 0.0) edges_.push_back(arc_edge(p0, {r, 0.0}, {0.0, r}, 1.0, edge));
            break;
        }
        case 3:
            if (p1.x != 0.0 || p1.y != 0.0)
                edges_.push_back(arc_edge(p0, p1, {-p1.y * edge.radius, p1.x * edge.radius}, edge.radius, edge));
            break;
        case 4: spline(h, edge); break;
        default: break;  // no edge DXF knows
        }
    }
    if (edges_.empty()) return;
    if (edges_.size() > 1) {
        Edge& first = edges_[0];
        const Edge& next = edges_[1];
        if (!near(first.b, next.a) && !near(first.b, next.b) && (near(first.a, next.a) || near(first.a, next.b)))
            reverse(first);
    }
    auto world = [&](Vec2 q) { return ocs_.point({q.x, q.y, z_}); };
    Vec2 start = edges_[0].a, end = start;
    b.move(world(start));
    for (std::size_t i = 0; i < edges_.size(); ++i) {
        Edge& e = edges_[i];
        if (i > 0) {
            if (!near(end, e.a) && near(end, e.b)) reverse(e);
            if (!near(end, e.a)) {
                if (near(end, start)) {
                    b.close();
                    b.move(world(e.a));
                    start = e.a;
                } else {
                    b.line(world(e.a));
                }
            }
        }
        switch (e.form) {
        case Edge::Form::line: b.line(world(e.b)); break;
        case Edge::Form::arc:
            b.arc(with_sweep(world(e.c), ocs_.vector({e.u.x, e.u.y, 0.0}), ocs_.vector({e.v.x, e.v.y, 0.0}), e.t0,
                             e.sweep),
                  world(e.b));
            break;
        case Edge::Form::points:
            for (std::size_t j = 1; j < e.count; ++j)
                b.line(world(points_[e.reversed ? e.first + e.count - 1 - j : e.first + j]));
            break;
        }
        end = e.b;
    }
    b.close();
}

// A spline edge as chords of its curve, kSplineChords in each span between
// its knots, evaluated by de Boor's algorithm (with its weights, where it
// has one for each control point). One that is not a B-spline DXF can
// hold (its knots not one more than its control points and its degree, or
// falling; a weight not positive; its degree past kMaxSplineDegree) is
// drawn along its control polygon, and one without control points through
// its fit points.
void HatchBuilder::spline(const modern::Hatch& h, const modern::HatchEdge& edge) {
    std::size_t first = points_.size();
    const modern::XY* cp = h.control_points.begin() + edge.point0;
    const double* knot = h.knots.begin() + edge.knot0;
    const double* w = edge.weights == edge.points && edge.weights > 0 ? h.weights.begin() + edge.weight0 : nullptr;
    std::size_t n = edge.points, p = edge.degree > 0 ? static_cast<std::size_t>(edge.degree) : 0;
    bool valid = n >= 2 && p >= 1 && p <= kMaxSplineDegree && n > p && edge.knots == n + p + 1;
    for (std::size_t i = 0; valid && i + 1 < edge.knots; ++i) valid = knot[i] <= knot[i + 1];
    for (std::size_t i = 0; valid && w && i < n; ++i) valid = w[i] > 0.0;
    valid = valid && knot[p] < knot[n];
    if (!valid) {
        if (n >= 2) {
            for (std::size_t i = 0; i < n; ++i) points_.push_back({cp[i].x, cp[i].y});
        } else if (n == 0) {
            const modern::XY* fit = h.fit_points.begin() + edge.fit0;
            for (std::size_t i = 0; i < edge.fits; ++i) points_.push_back({fit[i].x, fit[i].y});
        }
    } else {
        // The point at t in the span [knot[s], knot[s + 1]), in
        // homogeneous coordinates while the weights are in.
        auto point = [&](std::size_t s, double t) {
            double d[kMaxSplineDegree + 1][3];
            for (std::size_t j = 0; j <= p; ++j) {
                double wj = w ? w[s - p + j] : 1.0;
                const modern::XY& c = cp[s - p + j];
                d[j][0] = c.x * wj, d[j][1] = c.y * wj, d[j][2] = wj;
            }
            for (std::size_t r = 1; r <= p; ++r) {
                for (std::size_t j = p; j >= r; --j) {
                    double lo = knot[s - p + j], a = (t - lo) / (knot[s + 1 + j - r] - lo);
                    for (int m = 0; m < 3; ++m) d[j][m] = (1.0 - a) * d[j - 1][m] + a * d[j][m];
                }
            }
            return Vec2{d[p][0] / d[p][2], d[p][1] / d[p][2]};
        };
        for (std::size_t s = p; s < n; ++s) {
            double t0 = knot[s], t1 = knot[s + 1];
            if (!(t0 < t1)) continue;
            if (points_.size() == first) points_.push_back(point(s, t0));
            for (int j = 1; j <= kSplineChords; ++j)
                points_.push_back(point(s, j == kSplineChords ? t1 : t0 + (t1 - t0) * j / kSplineChords));
        }
    }
    if (points_.size() - first < 2) {
        points_.resize(first);
        return;
    }
    Edge e;
    e.form = Edge::Form::points;
    e.first = first;
    e.count = points_.size() - first;
    e.a = points_[first];
    e.b = points_.back();
    edges_.push_back(e);
}

Extents path_extents(std::span<const Op> ops, const double* n) {
    Extents ext;
    for (Op op : ops) {
        switch (op) {
        case Op::move:
        case Op::line: ext.add(Vec2{n[0], n[1]}); break;
        case Op::arc:
            ext.add_arc({n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}, n[6], n[7]);
            ext.add(Vec2{n[8], n[9]});
            break;
        case Op::close: break;
        case Op::quad:
        case Op::cubic:
            // A hatch's boundary has none; the hull of its points holds one.
            for (std::size_t i = 0; i < kOpNumbers[static_cast<int>(op)]; i += 2) ext.add(Vec2{n[i], n[i + 1]});
            break;
        }
        n += kOpNumbers[static_cast<int>(op)];
    }
    return ext;
}

namespace {

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
double dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// A pattern line made ready to draw over the box, measured from the box's
// centre c: its unit direction d and the normal n to its left; its lines
// lie at p0 + m across for the integers m from m0 to m1 along n, each
// drawn from s0 to s1 along d from its point nearest c. Line k of the file,
// through base + k offset, lies at a + k apart; the dashes of each start
// at that point, so they start at the phase b + k shift before the point
// nearest c, once in every period. Distances from the base point to the
// box's centre are taken as remainders, each of its own (fmod is exact):
// the lines of a pattern based 1e300 away land in the box where they lie.
struct Family {
    Vec2 d, n;
    double a = 0, b = 0, apart = 0, across = 0, shift = 0, p0 = 0, m0 = 0, m1 = -1, s0 = 0, s1 = 0;
    double scale = 1, period = 0;  // of one unit of its dashes along d, of its dashes
    std::span<const double> dashes;
    std::size_t drawn = 0;  // dashes that draw

    bool continuous() const { return dashes.empty() || period == 0.0; }
    // Where the dashes of line m start along d before its point nearest c,
    // within a period.
    double phase(double m) const {
        double pos = p0 + m * across, k = std::nearbyint((pos - a) / apart);
        return std::fmod(b + std::fmod(k * shift, period), period);
    }
};

}  // namespace

PatternFill pattern_lines(const Extents& box, std::span<const PatternLine> lines, std::vector<Op>& ops,
                          std::vector<double>& num) {
    if (box.empty()) return PatternFill::drawn;
    const Vec2 corners[4] = {{box.min_x, box.min_y}, {box.max_x, box.min_y}, {box.min_x, box.max_y}, {box.max_x, box.max_y}};
    for (Vec2 q : corners)
        if (!finite(q)) return PatternFill::not_finite;
    const Vec2 c{box.min_x / 2 + box.max_x / 2, box.min_y / 2 + box.max_y / 2};
    constexpr double kCap = static_cast<double>(kMaxPatternDashes);
    std::vector<Family> families;
    double count = 0;  // lines that draw, then dashes: a double, which no count overflows
    for (const PatternLine& l : lines) {
        if (!finite(l.base) || !finite(l.along) || !finite(l.offset)) return PatternFill::not_finite;
        Family f;
        f.dashes = l.dashes;
        for (double dash : l.dashes) {
            if (!std::isfinite(dash)) return PatternFill::not_finite;
            f.period += std::fabs(dash);
            f.drawn += dash >= 0.0;
        }
        if (!l.dashes.empty() && f.drawn == 0) continue;  // gaps only
        f.scale = std::hypot(l.along.x, l.along.y);
        if (!(f.scale > 0.0) || !std::isfinite(f.scale)) continue;  // seen edge-on: the boundary has no area
        f.period *= f.scale;
        f.d = {l.along.x / f.scale, l.along.y / f.scale};
        f.n = {-f.d.y, f.d.x};
        f.a = dot2(f.n, l.base) - dot2(f.n, c);
        f.apart = dot2(f.n, l.offset);
        f.shift = -dot2(f.d, l.offset);
        if (!std::isfinite(f.a) || !std::isfinite(f.apart)) return PatternFill::not_finite;
        if (f.apart == 0.0) return PatternFill::dense;  // every line on the first: as close as lines get
        f.across = std::fabs(f.apart);
        f.p0 = std::fmod(std::fmod(dot2(f.n, l.base), f.across) - std::fmod(dot2(f.n, c), f.across), f.across);
        if (!f.continuous()) {
            f.b = std::fmod(std::fmod(dot2(f.d, c), f.period) - std::fmod(dot2(f.d, l.base), f.period), f.period);
        }
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        f.s0 = HUGE_VAL, f.s1 = -HUGE_VAL;
        for (Vec2 q : corners) {
            Vec2 r{q.x - c.x, q.y - c.y};
            lo = std::min(lo, dot2(f.n, r)), hi = std::max(hi, dot2(f.n, r));
            f.s0 = std::min(f.s0, dot2(f.d, r)), f.s1 = std::max(f.s1, dot2(f.d, r));
        }
        f.m0 = std::ceil((lo - f.p0) / f.across);
        f.m1 = std::floor((hi - f.p0) / f.across);
        if (f.m1 < f.m0) continue;  // no line of it crosses the box
        count += f.m1 - f.m0 + 1;
        if (!(count <= kCap)) return PatternFill::dense;  // also past what a double holds
        families.push_back(f);
    }
    // Each line is known to cross the box: now its dashes, line by line.
    // Lines and periods are counted by integers: past 2^53 a double's ++
    // stays where it is.
    count = 0;
    for (const Family& f : families) {
        for (std::size_t i = 0, crossing = static_cast<std::size_t>(f.m1 - f.m0) + 1; i < crossing; ++i) {
            if (f.continuous()) {
                count += 1;
            } else {
                double phase = f.phase(f.m0 + static_cast<double>(i));
                count += (std::floor((f.s1 + phase) / f.period) - std::floor((f.s0 + phase) / f.period) + 1) *
                         static_cast<double>(f.drawn);
            }
            if (!(count <= kCap)) return PatternFill::dense;
        }
    }
    for (const Family& f : families) {
        auto put = [&](Op op, Vec2 q, double s) {
            ops.push_back(op);
            num.push_back(q.x + f.d.x * s);
            num.push_back(q.y + f.d.y * s);
        };
        for (std::size_t i = 0, crossing = static_cast<std::size_t>(f.m1 - f.m0) + 1; i < crossing; ++i) {
            double m = f.m0 + static_cast<double>(i), pos = f.p0 + m * f.across;
            Vec2 q{c.x + f.n.x * pos, c.y + f.n.y * pos};
            if (f.continuous()) {
                put(Op::move, q, f.s0);
                put(Op::line, q, f.s1);
                continue;
            }
            double phase = f.phase(m), j0 = std::floor((f.s0 + phase) / f.period);
            std::size_t periods = static_cast<std::size_t>(std::floor((f.s1 + phase) / f.period) - j0) + 1;
            for (std::size_t j = 0; j < periods; ++j) {
                double s = (j0 + static_cast<double>(j)) * f.period - phase;
                for (double dash : f.dashes) {
                    double len = std::fabs(dash) * f.scale;
                    if (dash >= 0.0) {
                        put(Op::move, q, s);
                        put(Op::line, q, s + len);
                    }
                    s += len;
                }
            }
        }
    }
    return PatternFill::drawn;
}

}  // namespace dxf::picture
