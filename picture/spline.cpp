// A SPLINE's B-spline as Bezier pieces. Each control point's blossom is the
// knots around it; the Bezier points of a span [a, b] are the blossom's
// values at (a..a, b..b), by de Boor's steps with one argument each. A
// SPLINE of fit points alone is the C2 cubic curve through them.
#include "picture/spline.h"

#include <cmath>

namespace dxf::picture {

namespace {

Vec3 place(double x, double y, double z, double w) { return {x / w, y / w, z / w}; }

double distance_to_chord(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 d = b - a;
    double len2 = geometry::dot(d, d), t = 0.0;
    if (len2 > 0.0) {
        t = geometry::dot(p - a, d) / len2;
        t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
    }
    return geometry::length(p - (a + d * t));
}

}  // namespace

SplinePath::H SplinePath::blossom(std::size_t span, const double* args) const {
    const int p = degree_;
    const double* u = knots_;
    H d[kMaxDegree + 1];
    for (int k = 0; k <= p; ++k) d[k] = points_[span - static_cast<std::size_t>(p - k)];
    // Step r trades one knot of each point for args[r - 1]; every divisor
    // is at least the span's length.
    for (int r = 1; r <= p; ++r) {
        for (int k = p; k >= r; --k) {
            std::size_t j = span - static_cast<std::size_t>(p - k);
            double t = (args[r - 1] - u[j]) / (u[j + static_cast<std::size_t>(p + 1 - r)] - u[j]), s = 1.0 - t;
            d[k] = {s * d[k - 1].x + t * d[k].x, s * d[k - 1].y + t * d[k].y, s * d[k - 1].z + t * d[k].z,
                    s * d[k - 1].w + t * d[k].w};
        }
    }
    return d[p];
}

// A piece of the degree's Bezier points as chords: it lies in the hull of
// its points (its weights are positive), so once they all lie within the
// tolerance of the chord between its ends, so does the curve.
void SplinePath::chords(Builder& b, const H* q, int depth) {
    const int p = degree_;
    Vec3 a = place(q[0].x, q[0].y, q[0].z, q[0].w), e = place(q[p].x, q[p].y, q[p].z, q[p].w);
    bool flat = true;
    for (int j = 1; j < p && flat; ++j) {
        double d = distance_to_chord(place(q[j].x, q[j].y, q[j].z, q[j].w), a, e);
        flat = d <= tolerance_ || std::isnan(d);  // what overflowed is not drawn anyway
    }
    if (flat || depth == kMaxHalvings || chords_left_ == 0) {
        b.line(e);
        return;
    }
    --chords_left_;
    // Halved by de Casteljau's steps.
    H t[kMaxDegree + 1], left[kMaxDegree + 1], right[kMaxDegree + 1];
    for (int k = 0; k <= p; ++k) t[k] = q[k];
    left[0] = t[0];
    right[p] = t[p];
    for (int r = 1; r <= p; ++r) {
        for (int k = 0; k <= p - r; ++k)
            t[k] = {(t[k].x + t[k + 1].x) / 2, (t[k].y + t[k + 1].y) / 2, (t[k].z + t[k + 1].z) / 2,
                    (t[k].w + t[k + 1].w) / 2};
        left[r] = t[0];
        right[p - r] = t[p - r];
    }
    chords(b, left, depth + 1);
    chords(b, right, depth + 1);
}

// A rational quadratic piece is a conic: one of its weights w = w1 /
// sqrt(w0 w2) below 1 an arc of an ellipse, drawn as that arc. From the
// chord's middle M towards the control point P1 lies the arc's middle S =
// C + a, a = (P1 - M) w / (1 - w^2), with the centre C at M - w a; the arc
// runs from -acos w to acos w about C, with b along the chord. Nearly a
// parabola, or nearly flat, it is left to the chords.
bool SplinePath::conic(Builder& b, const H* q) const {
    double w = q[1].w / std::sqrt(q[0].w * q[2].w);
    if (!(w < 0.999)) return false;
    Vec3 p0 = place(q[0].x, q[0].y, q[0].z, q[0].w), p1 = place(q[1].x, q[1].y, q[1].z, q[1].w);
    Vec3 p2 = place(q[2].x, q[2].y, q[2].z, q[2].w);
    Vec3 m = (p0 + p2) * 0.5, half = (p2 - p0) * 0.5, rise = p1 - m;
    double cross = geometry::length(geometry::cross(rise, half));
    if (!(cross > 1e-9 * geometry::dot(half, half) + 1e-9 * geometry::dot(rise, rise))) return false;
    Vec3 a = rise * (w / (1.0 - w * w)), c = m - a * w;
    double alpha = std::acos(w);
    Vec3 v = half * (1.0 / std::sin(alpha));
    b.arc(geometry::Conic{c, a, v, -alpha, 2.0 * alpha}, p2);
    return true;
}

bool SplinePath::add(Builder& b, int degree, std::span<const modern::Point> control, std::span<const double> knots,
                     std::span<const double> weights) {
    const std::size_t n = control.size();
    if (degree < 1 || degree > kMaxDegree || n < static_cast<std::size_t>(degree) + 1 ||
        knots.size() != n + static_cast<std::size_t>(degree) + 1)
        return false;
    const auto p = static_cast<std::size_t>(degree);
    for (std::size_t i = 0; i < knots.size(); ++i)
        if (!std::isfinite(knots[i]) || (i > 0 && knots[i] < knots[i - 1])) return false;
    if (!(knots[p] < knots[n])) return false;
    bool rational = false;
    if (!weights.empty()) {
        if (weights.size() != n) return false;
        for (double w : weights) {
            if (!(w > 0.0 && std::isfinite(w))) return false;
            rational = rational || w != weights[0];
        }
    }
    points_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const modern::Point& c = control[i];
        if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) return false;
        double w = rational ? weights[i] : 1.0;
        points_[i] = {c.x * w, c.y * w, c.z * w, w};
    }
    degree_ = degree;
    knots_ = knots.data();
    const bool exact = degree == 1 || (!rational && degree <= 3);

    if (!exact) {
        // The chords' tolerance, from the curve's size: the box of points
        // on it, at the ends and middle of each span, which the curve
        // holds, and so no larger than the curve's.
        double lo[3] = {INFINITY, INFINITY, INFINITY}, hi[3] = {-INFINITY, -INFINITY, -INFINITY};
        auto on_curve = [&](std::size_t span, double t) {
            double args[kMaxDegree];
            for (std::size_t k = 0; k < p; ++k) args[k] = t;
            H h = blossom(span, args);
            Vec3 v = place(h.x, h.y, h.z, h.w);
            const double c[3] = {v.x, v.y, v.z};
            for (int k = 0; k < 3; ++k) {
                if (c[k] < lo[k]) lo[k] = c[k];
                if (c[k] > hi[k]) hi[k] = c[k];
            }
        };
        for (std::size_t i = p; i < n; ++i) {
            if (knots[i] == knots[i + 1]) continue;
            on_curve(i, knots[i]);
            on_curve(i, knots[i] / 2 + knots[i + 1] / 2);
            on_curve(i, knots[i + 1]);
        }
        double size = 0.0;
        for (int k = 0; k < 3; ++k)
            if (hi[k] - lo[k] > size) size = hi[k] - lo[k];
        tolerance_ = size * kFlatness;
    }

    bool first = true;
    H piece[kMaxDegree + 1];
    double args[kMaxDegree];
    for (std::size_t i = p; i < n; ++i) {
        double a = knots[i], z = knots[i + 1];
        if (a == z) continue;
        for (std::size_t j = 0; j <= p; ++j) {
            for (std::size_t k = 0; k < p; ++k) args[k] = k < p - j ? a : z;
            piece[j] = blossom(i, args);
        }
        auto at = [&](std::size_t j) { return place(piece[j].x, piece[j].y, piece[j].z, piece[j].w); };
        // A knot of more than the degree's multiplicity breaks the curve:
        // the piece after it starts where it starts.
        std::size_t times = 1;
        while (times <= p && knots[i - times] == a) ++times;
        if (first || times > p) b.move(at(0));
        first = false;
        if (!exact) {
            if (!(degree == 2 && conic(b, piece))) chords(b, piece, 0);
        } else if (degree == 1) {
            b.line(at(1));
        } else if (degree == 2) {
            b.quad(at(1), at(2));
        } else {
            b.cubic(at(1), at(2), at(3));
        }
    }
    return true;
}

// A closed one ends at its first point, where without tangents of its
// own both ends take the direction from the point before it to the one
// after it. The slopes D of the curve at the fit points Q, each span i
// from Q[i] to Q[i+1] over h[i] of the parameter, make it C2 where, at
// each inner point,
// h[i] D[i-1] + 2 (h[i-1] + h[i]) D[i] + h[i-1] D[i+1]
//     = 3 (h[i] (Q[i] - Q[i-1]) / h[i-1] + h[i-1] (Q[i+1] - Q[i]) / h[i]);
// an end's slope is its tangent, of length 1 (the speed along the
// chords), or with only two points 2 D[0] + D[1] = 3 (Q[1] - Q[0]) / h[0]
// and its mirror (a second derivative of 0: the line between them).
// The system is tridiagonal: solved by elimination in one pass each way.
// Each span is then the Bezier curve Q[i], Q[i] + h D[i] / 3,
// Q[i+1] - h D[i+1] / 3, Q[i+1].
bool SplinePath::add_through(Builder& b, std::span<const modern::Point> fit, const Vec3* start, const Vec3* end,
                             bool closed) {
    fit_.clear();
    for (const modern::Point& p : fit) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
        Vec3 q{p.x, p.y, p.z};
        // A point where the last one is adds nothing.
        if (fit_.empty() || q.x != fit_.back().x || q.y != fit_.back().y || q.z != fit_.back().z) fit_.push_back(q);
    }
    if (fit_.size() < 2) return false;
    if (closed && (fit_[0].x != fit_.back().x || fit_[0].y != fit_.back().y || fit_[0].z != fit_.back().z))
        fit_.push_back(fit_[0]);
    const std::size_t n = fit_.size();
    chord_.resize(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        chord_[i] = geometry::length(fit_[i + 1] - fit_[i]);
        if (!(chord_[i] > 0.0 && std::isfinite(chord_[i]))) return false;
    }
    Vec3 t0 = start ? geometry::unit(*start) : Vec3{}, t1 = end ? geometry::unit(*end) : Vec3{};
    if (closed && !start && !end && n > 2) t0 = t1 = geometry::unit(fit_[1] - fit_[n - 2]);  // one tangent at the join
    const std::vector<double>& h = chord_;
    if (n > 2 && !start && !closed) {
        // Without a tangent, an end takes the direction of the parabola
        // through its three points (Bessel's end), at the speed along the
        // chords.
        Vec3 a = (fit_[1] - fit_[0]) * (1.0 / h[0]), c = (fit_[2] - fit_[1]) * (1.0 / h[1]);
        t0 = geometry::unit(a * ((2 * h[0] + h[1]) / (h[0] + h[1])) - c * (h[0] / (h[0] + h[1])));
    }
    if (n > 2 && !end && !closed) {
        Vec3 a = (fit_[n - 1] - fit_[n - 2]) * (1.0 / h[n - 2]), c = (fit_[n - 2] - fit_[n - 3]) * (1.0 / h[n - 3]);
        double u = h[n - 2], v = h[n - 3];
        t1 = geometry::unit(a * ((2 * u + v) / (u + v)) - c * (u / (u + v)));
    }
    bool clamp0 = t0.x != 0.0 || t0.y != 0.0 || t0.z != 0.0, clamp1 = t1.x != 0.0 || t1.y != 0.0 || t1.z != 0.0;
    // Row i: sub[i] D[i-1] + diag[i] D[i] + sup[i] D[i+1] = rhs[i], sub
    // and sup read from the chords as they are needed.
    diag_.resize(n);
    rhs_.resize(n);
    slope_.resize(n);
    auto sub = [&](std::size_t i) { return i == 0 ? 0.0 : i + 1 == n ? (clamp1 ? 0.0 : 1.0) : h[i]; };
    auto sup = [&](std::size_t i) { return i + 1 == n ? 0.0 : i == 0 ? (clamp0 ? 0.0 : 1.0) : h[i - 1]; };
    for (std::size_t i = 0; i < n; ++i) {
        if (i == 0) {
            diag_[i] = clamp0 ? 1.0 : 2.0;
            rhs_[i] = clamp0 ? t0 : (fit_[1] - fit_[0]) * (3.0 / h[0]);
        } else if (i + 1 == n) {
            diag_[i] = clamp1 ? 1.0 : 2.0;
            rhs_[i] = clamp1 ? t1 : (fit_[i] - fit_[i - 1]) * (3.0 / h[i - 1]);
        } else {
            diag_[i] = 2.0 * (h[i - 1] + h[i]);
            rhs_[i] = ((fit_[i] - fit_[i - 1]) * (h[i] / h[i - 1]) + (fit_[i + 1] - fit_[i]) * (h[i - 1] / h[i])) * 3.0;
        }
    }
    // Forward elimination (the system is diagonally dominant), then back
    // substitution.
    for (std::size_t i = 1; i < n; ++i) {
        double f = sub(i) / diag_[i - 1];
        diag_[i] -= f * sup(i - 1);
        rhs_[i] = rhs_[i] - rhs_[i - 1] * f;
    }
    slope_[n - 1] = rhs_[n - 1] * (1.0 / diag_[n - 1]);
    for (std::size_t i = n - 1; i-- > 0;) slope_[i] = (rhs_[i] - slope_[i + 1] * sup(i)) * (1.0 / diag_[i]);
    b.move(fit_[0]);
    if (n == 2 && !clamp0 && !clamp1) {
        b.line(fit_[1]);  // the curve through two points alone is their line
        return true;
    }
    for (std::size_t i = 0; i + 1 < n; ++i)
        b.cubic(fit_[i] + slope_[i] * (h[i] / 3.0), fit_[i + 1] - slope_[i + 1] * (h[i] / 3.0), fit_[i + 1]);
    return true;
}

}  // namespace dxf::picture
