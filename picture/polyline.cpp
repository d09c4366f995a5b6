// The POLYLINE family's path, from its head and its vertices.
#include "picture/polyline.h"

namespace dxf::picture {

using Form = PolylineHead::Form;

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

// Resets the count and the points so that one object can serve polyline after polyline. first_,
// last_ and last_bulge_ keep their old values, and count_ tells whether they are valid.
void PolylinePath::begin(const PolylineHead& head, Builder b) {
    head_ = head;
    ocs_ = geometry::ocs_to_world(head.normal);
    b_ = b;
    count_ = 0;
    points_.clear();
    b_.item(ItemKind::path);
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
            // Zeros are left out first, so that the last real corner joins back to the first: 1,
            // 2, 3, 0 gives the edges 1-2, 2-3 and 3-1.
            for (int k : v.corners)
                if (k != 0) idx[count++] = k;
            for (int k = 0; k < count && count >= 2; ++k) {
                int from = idx[k], to = idx[(k + 1) % count];
                if (from < 0) continue;
                std::size_t a = static_cast<std::size_t>(from) - 1;
                // The sign of `to` concerns the edge that starts there, so it is dropped here: -3
                // means index 2. Widening before the negation keeps the lowest int from
                // overflowing.
                std::size_t c = static_cast<std::size_t>(to < 0 ? -static_cast<long long>(to) : to) - 1;
                if (a >= points_.size() || c >= points_.size()) continue;
                // Each edge has its own move, since a hidden or skipped one before it leaves the
                // pen elsewhere.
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
        } else if (plane) {
            // A bulge belongs to the segment that starts at its vertex, so the previous vertex's
            // is used, and last_ and last_bulge_ change only afterwards.
            bulge_segment(b_, ocs_, last_, last_bulge_, q, head_.elevation, false);
        } else {
            b_.line(p);
        }
        last_ = q;
        last_bulge_ = v.bulge;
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
        // With too few vertices only whole rows are kept: 4 rows of 3 with 10 vertices become 3
        // rows, and the tenth is not drawn.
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
        // The closing segment runs from the last point to the first with the last vertex's bulge,
        // and must come before the path is closed.
        if (closed && count_ > 0) bulge_segment(b_, ocs_, last_, last_bulge_, first_, head_.elevation, true);
        [[fallthrough]];
    case Form::space:
        if (closed && count_ > 0) b_.close();
        break;
    }
    points_.clear();
}

}  // namespace dxf::picture
