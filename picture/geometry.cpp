// Plan-view geometry for the picture.
#include "picture/geometry.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>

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

namespace {

// The roots in (0, 1) of a t^2 + b t + c, in t[], and how many.
int roots_inside(double a, double b, double c, double t[2]) {
    int n = 0;
    auto keep = [&](double r) {
        if (r > 0.0 && r < 1.0) t[n++] = r;
    };
    if (std::fabs(a) <= 1e-12 * (std::fabs(b) + std::fabs(c))) {
        if (b != 0.0) keep(-c / b);
        return n;
    }
    double d = b * b - 4.0 * a * c;
    if (!(d >= 0.0)) return 0;
    // The root of the larger magnitude first, then the other from their
    // product, which loses no digits.
    double q = -0.5 * (b + std::copysign(std::sqrt(d), b));
    if (q == 0.0) {
        keep(0.0);
        return n;
    }
    keep(q / a);
    keep(c / q);
    return n;
}

}  // namespace

void Extents::add_quad(Vec2 a, Vec2 c, Vec2 end) {
    add(end);
    // x(t) turns where its derivative 2 ((1-t)(c-a) + t(end-c)) is 0.
    auto turn = [](double p0, double p1, double p2) {
        double den = p0 - 2.0 * p1 + p2;
        return den != 0.0 ? (p0 - p1) / den : -1.0;
    };
    double tx = turn(a.x, c.x, end.x), ty = turn(a.y, c.y, end.y);
    for (double t : {tx, ty}) {
        if (!(t > 0.0 && t < 1.0)) continue;
        double s = 1.0 - t;
        add(Vec2{s * s * a.x + 2.0 * s * t * c.x + t * t * end.x, s * s * a.y + 2.0 * s * t * c.y + t * t * end.y});
    }
}

void Extents::add_cubic(Vec2 a, Vec2 c1, Vec2 c2, Vec2 end) {
    add(end);
    auto point = [&](double t) {
        double s = 1.0 - t;
        double k0 = s * s * s, k1 = 3.0 * s * s * t, k2 = 3.0 * s * t * t, k3 = t * t * t;
        return Vec2{k0 * a.x + k1 * c1.x + k2 * c2.x + k3 * end.x, k0 * a.y + k1 * c1.y + k2 * c2.y + k3 * end.y};
    };
    // The derivative, over 3: (-p0 + 3 p1 - 3 p2 + p3) t^2 + 2 (p0 - 2 p1 + p2) t + (p1 - p0).
    double t[2];
    int n = roots_inside(-a.x + 3.0 * c1.x - 3.0 * c2.x + end.x, 2.0 * (a.x - 2.0 * c1.x + c2.x), c1.x - a.x, t);
    for (int i = 0; i < n; ++i) add(point(t[i]));
    n = roots_inside(-a.y + 3.0 * c1.y - 3.0 * c2.y + end.y, 2.0 * (a.y - 2.0 * c1.y + c2.y), c1.y - a.y, t);
    for (int i = 0; i < n; ++i) add(point(t[i]));
}

}  // namespace dxf::geometry
