// The POLYLINE family's path, from its head and its vertices.
#include "picture/polyline.h"

#include <cmath>

namespace dxf::picture {

using Form = PolylineHead::Form;

namespace {

// A width as drawn: what is not positive is none.
double width_of(double w) { return w > 0.0 ? w : 0.0; }

// The directions of a segment from a to b at its ends: its chord turned
// by half the arc's angle, back at its start and on at its end.
void directions(Vec2 a, double bulge, Vec2 b, Vec2& start, Vec2& end) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    dx /= len;
    dy /= len;
    double half = std::fabs(bulge) < kLeastBulge ? 0.0 : 2.0 * std::atan(bulge);
    double c = std::cos(half), s = std::sin(half);
    start = {dx * c + dy * s, dy * c - dx * s};
    end = {dx * c - dy * s, dy * c + dx * s};
}

}  // namespace

// A mesh takes each vertex as a point whatever its flags, while a polyface mesh asks for both bits
// of 192 (128 and 64), so a vertex with just one of them is dropped.
VertexRole role_of(Form form, modern::VertexRole role, int flags) {
    switch (form) {
    case Form::mesh: return VertexRole::point;
    case Form::polyface:
        if (role == modern::VertexRole::face) return VertexRole::face;
        return (flags & 192) == 192 ? VertexRole::point : VertexRole::none;
    case Form::plane:
    case Form::space: break;
    }
    return flags & 16 ? VertexRole::none : VertexRole::point;
}

void PolylinePath::begin(const PolylineHead& head, Builder b) {
    head_ = head;
    ocs_ = geometry::ocs_to_world(head.normal);
    b_ = b;
    count_ = 0;
    points_.clear();
    b_.item(ItemKind::path);
    run_open_ = true;
    one_run_ = true;
    run_width_ = 0.0;
    run_segments_ = 0;
    before_width_ = first_width_ = 0.0;
}

// The segment from the last point to `to`, by the last point's bulge and
// widths.
void PolylinePath::segment(Vec2 to) {
    double w0 = width_of(last_start_), w1 = width_of(last_end_);
    bool moves = last_.x != to.x || last_.y != to.y;
    if (moves && before_width_ > 0.0 && w0 > 0.0 && (w0 != w1 || !run_open_ || w0 != run_width_)) {
        // Another item begins where a wide one ends.
        end_run();
        run_open_ = false;
        corner(before_, before_bulge_, before_width_, last_, last_bulge_, to, w0);
    }
    if (moves) {
        before_ = last_;
        before_bulge_ = last_bulge_;
        before_width_ = w1;
    }
    if (w0 != w1 && moves) {
        end_run();
        outline(last_, last_bulge_, to, w0, w1);
        return;
    }
    double w = moves || !run_open_ ? w0 : run_width_;
    if (!run_open_ || w != run_width_) start_run(w);
    bulge_segment(b_, ocs_, last_, last_bulge_, to, head_.elevation, false);
    ++run_segments_;
}

// A new stroked path from the last point. A path that holds only its
// first point is taken over, so that it draws nothing of its own.
void PolylinePath::start_run(double width) {
    Sketch& k = *b_.k;
    if (run_open_ && run_segments_ == 0) {
        k.ops.resize(k.items.back().ops);
        k.num.resize(k.items.back().num);
    } else {
        end_run();
        b_.item(ItemKind::path);
        one_run_ = false;
    }
    k.items.back().width = width;
    b_.move(ocs_.point({last_.x, last_.y, head_.elevation}));
    run_open_ = true;
    run_width_ = width;
    run_segments_ = 0;
}

// The corner at `at` between the segment that ends there, w_in wide, and
// the one that starts there, w_out wide: the triangle between their outer
// sides' ends and `at`, and the point where those sides meet where it lies
// within 4 half widths of `at`, as SVG's limit of a mitre.
void PolylinePath::corner(Vec2 from, double bulge_in, double w_in, Vec2 at, double bulge_out, Vec2 to,
                          double w_out) {
    Vec2 unused, d_in, d_out;
    directions(from, bulge_in, at, unused, d_in);
    directions(at, bulge_out, to, d_out, unused);
    double turn = d_in.x * d_out.y - d_in.y * d_out.x;
    if (!(std::fabs(turn) > 1e-9)) return;
    // The outer side is on the right of a turn to the left.
    double side = turn > 0.0 ? -1.0 : 1.0;
    Vec2 p{at.x - d_in.y * side * w_in / 2, at.y + d_in.x * side * w_in / 2};
    Vec2 q{at.x - d_out.y * side * w_out / 2, at.y + d_out.x * side * w_out / 2};
    double z = head_.elevation;
    b_.item(ItemKind::fill);
    one_run_ = false;
    b_.move(ocs_.point({at.x, at.y, z}));
    b_.line(ocs_.point({p.x, p.y, z}));
    double s = ((q.x - p.x) * d_out.y - (q.y - p.y) * d_out.x) / turn;
    Vec2 m{p.x + d_in.x * s, p.y + d_in.y * s};
    double limit = 2.0 * (w_in > w_out ? w_in : w_out);
    if (s > 0.0 && std::hypot(m.x - at.x, m.y - at.y) <= limit) b_.line(ocs_.point({m.x, m.y, z}));
    b_.line(ocs_.point({q.x, q.y, z}));
    b_.close();
    b_.end_path();
}

// Ended by its count of operations alone, not by Builder::end_path(),
// which drops an item of none: the frontend may have handed on and
// dropped those of a long one already.
void PolylinePath::end_run() {
    if (!run_open_ || run_segments_ == 0) return;
    Item& s = b_.k->items.back();
    s.op_count = static_cast<std::uint32_t>(b_.k->ops.size() - s.ops);
}

// A segment whose width changes along it, as a filled outline: its sides
// half its width away on either hand, straight or along its arc.
void PolylinePath::outline(Vec2 a, double bulge, Vec2 to, double w0, double w1) {
    Sketch& k = *b_.k;
    if (run_open_ && run_segments_ == 0) {
        // Only the first point: the item becomes the outline.
        k.ops.resize(k.items.back().ops);
        k.num.resize(k.items.back().num);
        k.items.back().kind = ItemKind::fill;
        k.items.back().width = 0.0;
    } else {
        b_.item(ItemKind::fill);
        one_run_ = false;
    }
    run_open_ = false;
    double z = head_.elevation;
    auto put = [&](bool first, Vec2 p) {
        Vec3 q = ocs_.point({p.x, p.y, z});
        if (first) b_.move(q);
        else b_.line(q);
    };
    if (std::fabs(bulge) < kLeastBulge) {
        double dx = to.x - a.x, dy = to.y - a.y, len = std::hypot(dx, dy);
        Vec2 n{-dy / len, dx / len};
        put(true, {a.x + n.x * w0 / 2, a.y + n.y * w0 / 2});
        put(false, {to.x + n.x * w1 / 2, to.y + n.y * w1 / 2});
        put(false, {to.x - n.x * w1 / 2, to.y - n.y * w1 / 2});
        put(false, {a.x - n.x * w0 / 2, a.y - n.y * w0 / 2});
    } else {
        // Points every 1/128 of a turn, or closer, along each side.
        geometry::BulgeArc arc = geometry::bulge_arc(a, to, bulge);
        double steps = std::ceil(std::fabs(arc.sweep) / (2.0 * geometry::kPi / 128.0));
        int n = steps < 2.0 ? 2 : steps > 128.0 ? 128 : static_cast<int>(steps);
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i <= n; ++i) {
                int j = side == 0 ? i : n - i;
                double f = static_cast<double>(j) / n, w = w0 + (w1 - w0) * f;
                double r = arc.radius + (side == 0 ? w : -w) / 2;
                auto [c, s] = geometry::cos_sin(arc.start + arc.sweep * f);
                put(side == 0 && i == 0, {arc.center.x + r * c, arc.center.y + r * s});
            }
        }
    }
    b_.close();
    b_.end_path();
}

void PolylinePath::vertex(const PolylineVertex& v) {
    if (v.role == VertexRole::none) return;
    switch (head_.form) {
    case Form::mesh: points_.push_back(v.at); return;
    case Form::polyface:
        if (v.role == VertexRole::point) {
            points_.push_back(v.at);
        } else {
            // A face names its corners among the points before it; an edge
            // whose first index is negative is hidden.
            int idx[4], count = 0;
            for (int k : v.corners)
                if (k != 0) idx[count++] = k;
            for (int k = 0; k < count && count >= 2; ++k) {
                int from = idx[k], to = idx[(k + 1) % count];
                if (from < 0) continue;
                std::size_t a = static_cast<std::size_t>(from) - 1;
                std::size_t c = static_cast<std::size_t>(to < 0 ? -static_cast<long long>(to) : to) - 1;
                if (a >= points_.size() || c >= points_.size()) continue;
                b_.move(points_[a]);
                b_.line(points_[c]);
            }
        }
        return;
    case Form::space:
    case Form::plane: {
        Vec3 p = v.at;
        Vec2 q{p.x, p.y};
        bool plane = head_.form == Form::plane;
        if (count_++ == 0) {
            b_.move(plane ? ocs_.point({p.x, p.y, head_.elevation}) : p);
            first_ = q;
            if (plane && width_of(v.start_width) == width_of(v.end_width)) {
                run_width_ = width_of(v.start_width);
                b_.k->items.back().width = run_width_;
            }
        } else if (plane) {
            if (count_ == 2) {
                second_ = q;
                first_bulge_ = last_bulge_;
                first_width_ = width_of(last_start_);
            }
            if (run_open_ && width_of(last_start_) == run_width_ && width_of(last_end_) == run_width_) {
                // On in the path of the same width, as most are.
                bulge_segment(b_, ocs_, last_, last_bulge_, q, head_.elevation, false);
                ++run_segments_;
                if (run_width_ > 0.0 && (last_.x != q.x || last_.y != q.y)) {
                    before_ = last_;
                    before_bulge_ = last_bulge_;
                }
                before_width_ = run_width_;
            } else {
                segment(q);
            }
        } else {
            b_.line(p);
        }
        last_ = q;
        last_bulge_ = v.bulge;
        last_start_ = v.start_width;
        last_end_ = v.end_width;
        return;
    }
    }
}

void PolylinePath::end() {
    bool closed = head_.flags & 1;
    switch (head_.form) {
    case Form::mesh: {
        // Its M rows of N vertices, as the lines of each row and each
        // column.
        const auto& vs = points_;
        int flags = head_.flags;
        std::size_t m = head_.m > 0 ? static_cast<std::size_t>(head_.m) : 0;
        std::size_t n = head_.n > 0 ? static_cast<std::size_t>(head_.n) : 0;
        if (m * n > vs.size()) m = n ? vs.size() / n : 0;
        for (std::size_t i = 0; i < m; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                if (j == 0) b_.move(vs[i * n]);
                else b_.line(vs[i * n + j]);
            }
            if ((flags & 32) && n > 2) b_.close();
        }
        for (std::size_t j = 0; j < n; ++j) {
            for (std::size_t i = 0; i < m; ++i) {
                if (i == 0) b_.move(vs[j]);
                else b_.line(vs[i * n + j]);
            }
            if ((flags & 1) && m > 2) b_.close();
        }
        break;
    }
    case Form::polyface: break;
    case Form::plane:
        if (!closed || count_ == 0) break;
        // One path all round is closed as a path; else the closing segment
        // is one more.
        if (one_run_ && run_open_ && width_of(last_start_) == width_of(last_end_) &&
            width_of(last_start_) == run_width_) {
            bulge_segment(b_, ocs_, last_, last_bulge_, first_, head_.elevation, true);
            b_.close();
        } else {
            segment(first_);
            // And where it meets the first segment.
            bool moves = last_.x != first_.x || last_.y != first_.y;
            if (count_ > 1 && moves && before_width_ > 0.0 && first_width_ > 0.0) {
                end_run();
                run_open_ = false;
                corner(last_, last_bulge_, before_width_, first_, first_bulge_, second_, first_width_);
            }
        }
        break;
    case Form::space:
        if (closed && count_ > 0) b_.close();
        break;
    }
    points_.clear();
}

}  // namespace dxf::picture
