// Plan-view geometry for the picture: vectors and affine maps of space,
// DXF's arbitrary-axis rule from an entity's own coordinate system to the
// world's, the placement of a block insert, the arc of a polyline bulge,
// conic arcs (circles and ellipses, whole or in part, as p(t) = c + u cos t
// + v sin t) and their outline in the plan, and extents. The frontend
// places shapes with it, a backend measures them; nothing here knows of
// records or of SVG.
#pragma once

#include <limits>

namespace dxf::geometry {

inline constexpr double kPi = 3.14159265358979323846;

struct Vec2 {
    double x = 0.0, y = 0.0;
};

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length(Vec3 a);
// The unit vector of a; a zero vector stays zero.
Vec3 unit(Vec3 a);

constexpr Vec2 plan(Vec3 a) { return {a.x, a.y}; }

// An affine map of space, p -> m p + t.
struct Affine {
    double m[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    Vec3 t;

    constexpr Vec3 vector(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    constexpr Vec3 point(Vec3 p) const { return vector(p) + t; }
    // Whether the map leaves every point where it is.
    bool identity() const;
};

// a after b: (a * b).point(p) == a.point(b.point(p)).
Affine operator*(const Affine& a, const Affine& b);
Affine translation(Vec3 d);
Affine scaling(Vec3 s);
// A rotation about the z axis, counter-clockwise seen from above.
Affine rotation_z(double radians);
// The map whose matrix has x, y and z as its columns.
Affine from_axes(Vec3 x, Vec3 y, Vec3 z);

// An entity's own coordinate system (OCS) in world coordinates: the unit
// axes that DXF's arbitrary-axis rule derives from the extrusion direction.
struct Axes {
    Vec3 x, y, z;
};
// For a unit normal N: the x axis is the unit vector of (0,1,0) x N when
// both |Nx| and |Ny| are below 1/64, else of (0,0,1) x N; the y axis is
// N x x. The normal is made a unit vector first; a zero normal, which has
// no direction, gives the world's axes.
Axes arbitrary_axes(Vec3 normal);
// The map from an entity's coordinates to the world's.
Affine ocs_to_world(Vec3 normal);

// Where a block's entities go when it is inserted: moved so that the
// block's base point lies at the origin, scaled, shifted to its place in
// the insert's array of columns and rows, rotated, moved to the insertion
// point, all in the insert's own coordinate system, and brought from there
// to the world's. A nested insert is the product of the maps on its path.
struct Placement {
    Vec3 base;                  // the block's base point
    Vec3 at;                    // the insertion point (10, 20, 30)
    Vec3 scale{1.0, 1.0, 1.0};  // 41, 42, 43
    double rotation = 0.0;      // 50, degrees
    Vec3 normal{0.0, 0.0, 1.0};
    Vec2 offset;                // column and row offset of one array copy
};
Affine insert_transform(const Placement& p);

// The arc of a polyline segment with a bulge: the tangent of a quarter of
// its included angle, positive counter-clockwise. sweep is that angle,
// signed; start the direction from the centre to the segment's first point.
struct BulgeArc {
    Vec2 center;
    double radius = 0.0, start = 0.0, sweep = 0.0;
};
// The segment from a to b must have a non-zero length and bulge.
BulgeArc bulge_arc(Vec2 a, Vec2 b, double bulge);

// A conic arc p(t) = c + u cos t + v sin t for t from start to start +
// sweep, sweep in [0, 2 pi]; a whole circle or ellipse has a sweep of 2 pi.
// Any affine map takes one to another of the same form.
struct Conic {
    Vec3 c, u, v;
    double start = 0.0, sweep = 2.0 * kPi;
};
Conic map(const Affine& a, const Conic& k);
// The same arc with a non-negative sweep: an arc that turns the other way
// runs over -t with v reversed.
Conic with_sweep(Vec3 c, Vec3 u, Vec3 v, double start, double sweep);
// The sweep from one angle to another, counter-clockwise, in (0, 2 pi]:
// equal angles give a whole turn.
double sweep_between(double from, double to);

// The ellipse of a plan conic's centre and conjugate semi-axes: its radii
// (rx >= ry >= 0) and the direction of the rx axis, in radians.
struct Ellipse {
    Vec2 c;
    double rx = 0.0, ry = 0.0, angle = 0.0;
};
Ellipse principal(Vec2 c, Vec2 u, Vec2 v);

// The cosine and sine of t, exact at the quarter turns: 90 degrees is pi/2
// only to the nearest double, whose cosine is 6e-17, and a drawing's
// quarter turns should put points exactly where the file has them.
struct CosSin {
    double c = 1.0, s = 0.0;
};
CosSin cos_sin(double t);

constexpr Vec2 at(Vec2 c, Vec2 u, Vec2 v, double cos_t, double sin_t) {
    return {c.x + u.x * cos_t + v.x * sin_t, c.y + u.y * cos_t + v.y * sin_t};
}
Vec2 at(Vec2 c, Vec2 u, Vec2 v, double t);

// The smallest box holding what was added.
struct Extents {
    double min_x = std::numeric_limits<double>::infinity(), min_y = min_x;
    double max_x = -min_x, max_y = -min_x;

    bool empty() const { return min_x > max_x; }
    void add(Vec2 p) {
        if (p.x < min_x) min_x = p.x;
        if (p.x > max_x) max_x = p.x;
        if (p.y < min_y) min_y = p.y;
        if (p.y > max_y) max_y = p.y;
    }
    void add(const Extents& e);
    // A plan conic arc: its ends and the points where it turns in x or y.
    void add_arc(Vec2 c, Vec2 u, Vec2 v, double start, double sweep);
    // The points where it turns alone, for an arc whose ends are known
    // exactly: those from the centre of a nearly straight one are not.
    void add_turns(Vec2 c, Vec2 u, Vec2 v, double start, double sweep);
    // A Bezier curve from a, its control points and end, by its end and the
    // points where it turns in x or y: its start is known already, and its
    // control points, which it need not come near, are not added.
    void add_quad(Vec2 a, Vec2 c, Vec2 end);
    void add_cubic(Vec2 a, Vec2 c1, Vec2 c2, Vec2 end);
};

}  // namespace dxf::geometry
