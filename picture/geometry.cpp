// Plan-view geometry for the picture.
#include "picture/geometry.h"

#include <cfloat>
#include <cmath>

namespace dxf::geometry {

double length(Vec3 a) { return std::sqrt(dot(a, a)); }

Vec3 unit(Vec3 a) {
    double n = length(a);
    return n > 0.0 ? a * (1.0 / n) : Vec3{};
}

bool Affine::identity() const {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (m[i][j] != (i == j ? 1.0 : 0.0)) return false;
    return t.x == 0.0 && t.y == 0.0 && t.z == 0.0;
}

Affine operator*(const Affine& a, const Affine& b) {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    r.t = a.point(b.t);
    return r;
}

Affine translation(Vec3 d) {
    Affine r;
    r.t = d;
    return r;
}

Affine scaling(Vec3 s) {
    Affine r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Affine rotation_z(double radians) {
    Affine r;
    auto [c, s] = cos_sin(radians);
    r.m[0][0] = c;
    r.m[0][1] = -s;
    r.m[1][0] = s;
    r.m[1][1] = c;
    return r;
}

Affine from_axes(Vec3 x, Vec3 y, Vec3 z) {
    Affine r;
    const Vec3 col[3] = {x, y, z};
    for (int j = 0; j < 3; ++j) {
        r.m[0][j] = col[j].x;
        r.m[1][j] = col[j].y;
        r.m[2][j] = col[j].z;
    }
    return r;
}

Axes arbitrary_axes(Vec3 normal) {
    Vec3 n = unit(normal);
    if (n.x == 0.0 && n.y == 0.0 && n.z == 0.0) return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    constexpr double kLimit = 1.0 / 64.0;
    Vec3 x = std::fabs(n.x) < kLimit && std::fabs(n.y) < kLimit ? cross(Vec3{0, 1, 0}, n) : cross(Vec3{0, 0, 1}, n);
    x = unit(x);
    return {x, unit(cross(n, x)), n};
}

Affine ocs_to_world(Vec3 normal) {
    if (normal.x == 0.0 && normal.y == 0.0 && normal.z > 0.0) return Affine{};  // the rule gives the world's axes
    Axes a = arbitrary_axes(normal);
    return from_axes(a.x, a.y, a.z);
}

Affine insert_transform(const Placement& p) {
    constexpr double kDegree = kPi / 180.0;
    return ocs_to_world(p.normal) * translation(p.at) * rotation_z(p.rotation * kDegree) *
           translation(Vec3{p.offset.x, p.offset.y, 0.0}) * scaling(p.scale) * translation(-p.base);
}

BulgeArc bulge_arc(Vec2 a, Vec2 b, double bulge) {
    // With chord d and bulge k the radius is d (1 + k^2) / (4 |k|), and the
    // centre lies d (1 - k^2) / (4 k) to the left of the chord's middle.
    double dx = b.x - a.x, dy = b.y - a.y;
    double d = std::hypot(dx, dy);
    double h = (1.0 - bulge * bulge) / (4.0 * bulge);  // times d, over d: per unit of chord
    BulgeArc r;
    r.center = {(a.x + b.x) / 2.0 - dy * h, (a.y + b.y) / 2.0 + dx * h};
    r.radius = d * (1.0 + bulge * bulge) / (4.0 * std::fabs(bulge));
    r.start = std::atan2(a.y - r.center.y, a.x - r.center.x);
    r.sweep = 4.0 * std::atan(bulge);
    return r;
}

Conic map(const Affine& a, const Conic& k) { return {a.point(k.c), a.vector(k.u), a.vector(k.v), k.start, k.sweep}; }

Conic with_sweep(Vec3 c, Vec3 u, Vec3 v, double start, double sweep) {
    if (sweep >= 0.0) return {c, u, v, start, sweep};
    return {c, u, -v, -start, -sweep};
}

double sweep_between(double from, double to) {
    double s = std::fmod(to - from, 2.0 * kPi);
    if (s <= 0.0) s += 2.0 * kPi;
    return s;
}

Ellipse principal(Vec2 c, Vec2 u, Vec2 v) {
    // The singular values of the 2x2 matrix [u v] are the radii, and its
    // left rotation the direction of the larger one.
    // Halved before they are added, which is as exact and cannot overflow.
    double e = u.x / 2.0 + v.y / 2.0, f = u.x / 2.0 - v.y / 2.0, g = u.y / 2.0 + v.x / 2.0, h = u.y / 2.0 - v.x / 2.0;
    double q = std::hypot(e, h), r = std::hypot(f, g);
    return {c, q + r, std::fabs(q - r), (std::atan2(g, f) + std::atan2(h, e)) / 2.0};
}

CosSin cos_sin(double t) {
    double q = t / (kPi / 2.0);
    if (std::fabs(q) < 1e9) {
        double k = std::nearbyint(q);
        if (k != 0.0 && std::fabs(q - k) <= 4.0 * DBL_EPSILON * std::fabs(k)) {
            static constexpr CosSin kQuarter[4] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};
            return kQuarter[static_cast<long>(k) & 3];
        }
    }
    return {std::cos(t), std::sin(t)};
}

Vec2 at(Vec2 c, Vec2 u, Vec2 v, double t) {
    auto [cos_t, sin_t] = cos_sin(t);
    return at(c, u, v, cos_t, sin_t);
}

void Extents::add(const Extents& e) {
    if (e.empty()) return;
    add(Vec2{e.min_x, e.min_y});
    add(Vec2{e.max_x, e.max_y});
}

void Extents::add_arc(Vec2 c, Vec2 u, Vec2 v, double start, double sweep) {
    add(at(c, u, v, start));
    add(at(c, u, v, start + sweep));
    add_turns(c, u, v, start, sweep);
}

void Extents::add_turns(Vec2 c, Vec2 u, Vec2 v, double start, double sweep) {
    // x(t) turns where tan t = v.x / u.x, y(t) where tan t = v.y / u.y,
    // and again half a turn later.
    const double turns[2] = {std::atan2(v.x, u.x), std::atan2(v.y, u.y)};
    for (double t0 : turns) {
        for (int k = 0; k < 2; ++k) {
            double t = t0 + k * kPi;
            double from_start = std::fmod(t - start, 2.0 * kPi);
            if (from_start < 0.0) from_start += 2.0 * kPi;
            if (from_start <= sweep) add(at(c, u, v, t));
        }
    }
}

}  // namespace dxf::geometry
