// The plan-view geometry of the picture against worked values: bulges,
// the arbitrary-axis rule, block placements, conic outlines and extents.
#include <gtest/gtest.h>

#include <cmath>

#include "picture/geometry.h"

namespace dxf::geometry {
namespace {

constexpr double kEps = 1e-12;
const double kRoot2 = std::sqrt(2.0), kRoot3 = std::sqrt(3.0), kRoot6 = std::sqrt(6.0);

void expect_near(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, kEps);
    EXPECT_NEAR(got.y, want.y, kEps);
    EXPECT_NEAR(got.z, want.z, kEps);
}

void expect_near(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, kEps);
    EXPECT_NEAR(got.y, want.y, kEps);
}

Vec2 middle(const BulgeArc& a) { return at(a.center, {a.radius, 0}, {0, a.radius}, a.start + a.sweep / 2); }

TEST(Bulge, OneIsAHalfCircleTurningCounterClockwise) {
    // From (0,0) to (2,0) counter-clockwise: through the bottom.
    BulgeArc a = bulge_arc({0, 0}, {2, 0}, 1.0);
    expect_near(a.center, {1, 0});
    EXPECT_NEAR(a.radius, 1.0, kEps);
    EXPECT_NEAR(a.sweep, kPi, kEps);
    expect_near(middle(a), {1, -1});
}

TEST(Bulge, NegativeTurnsTheOtherWay) {
    BulgeArc a = bulge_arc({0, 0}, {2, 0}, -1.0);
    expect_near(a.center, {1, 0});
    EXPECT_NEAR(a.sweep, -kPi, kEps);
    expect_near(middle(a), {1, 1});
}

TEST(Bulge, QuarterCircleAndLargeArc) {
    // tan(pi/8): a quarter turn from (1,0) to (0,1) about the origin.
    BulgeArc q = bulge_arc({1, 0}, {0, 1}, std::tan(kPi / 8));
    expect_near(q.center, {0, 0});
    EXPECT_NEAR(q.radius, 1.0, kEps);
    EXPECT_NEAR(q.start, 0.0, kEps);
    EXPECT_NEAR(q.sweep, kPi / 2, kEps);
    // tan(3pi/8): three quarters of a turn over the same chord, about (1,1).
    BulgeArc l = bulge_arc({1, 0}, {0, 1}, std::tan(3 * kPi / 8));
    expect_near(l.center, {1, 1});
    EXPECT_NEAR(l.sweep, 3 * kPi / 2, kEps);
    expect_near(middle(l), {1 + 1 / kRoot2, 1 + 1 / kRoot2});  // round by the right and the top
}

TEST(ArbitraryAxis, DownwardNormalMirrorsX) {
    Axes a = arbitrary_axes({0, 0, -1});
    expect_near(a.x, {-1, 0, 0});
    expect_near(a.y, {0, 1, 0});
    expect_near(a.z, {0, 0, -1});
    // A circle centred at OCS (-60, 85) lies at world (60, 85).
    expect_near(ocs_to_world({0, 0, -1}).point({-60, 85, 0}), {60, 85, 0});
    expect_near(ocs_to_world({0, 0, -5}).point({3, 4, 5}), {-3, 4, -5});  // not a unit normal
}

TEST(ArbitraryAxis, TiltedNormal) {
    Axes a = arbitrary_axes({1, 1, 1});
    expect_near(a.z, {1 / kRoot3, 1 / kRoot3, 1 / kRoot3});
    expect_near(a.x, {-1 / kRoot2, 1 / kRoot2, 0});  // (0,0,1) x N
    expect_near(a.y, {-1 / kRoot6, -1 / kRoot6, 2 / kRoot6});
}

TEST(ArbitraryAxis, NearlyUpwardNormalUsesTheYAxis) {
    // Both |Nx| and |Ny| below 1/64: the x axis is (0,1,0) x N.
    Vec3 n = unit({1.0 / 128, 0, 1});
    Axes a = arbitrary_axes({1.0 / 128, 0, 1});
    expect_near(a.x, unit({n.z, 0, -n.x}));
    // Past 1/64 (of the unit normal) the other rule takes over.
    Axes b = arbitrary_axes({1.0 / 32, 0, 1});
    expect_near(b.x, {0, 1, 0});
}

TEST(ArbitraryAxis, UpwardAndZeroNormalsAreTheWorld) {
    for (Vec3 n : {Vec3{0, 0, 1}, Vec3{0, 0, 7}, Vec3{}}) {
        Axes a = arbitrary_axes(n);
        expect_near(a.x, {1, 0, 0});
        expect_near(a.y, {0, 1, 0});
        expect_near(a.z, {0, 0, 1});
        EXPECT_TRUE(ocs_to_world(n).identity());
    }
}

TEST(Insert, ScaleRotationAndBasePoint) {
    Placement p;
    p.base = {1, 1, 0};
    p.at = {10, 20, 0};
    p.scale = {2, 3, 1};
    p.rotation = 90;
    Affine m = insert_transform(p);
    // (2,1) less the base is (1,0), scaled (2,0), turned (0,2), moved.
    expect_near(m.point({2, 1, 0}), {10, 22, 0});
    expect_near(m.point({1, 2, 0}), {7, 20, 0});
    expect_near(m.point({1, 1, 0}), {10, 20, 0});  // the base point lands on the insertion point
}

TEST(Insert, ArrayOffsetTurnsWithTheInsert) {
    Placement p;
    p.at = {10, 0, 0};
    p.rotation = 90;
    p.offset = {5, 0};  // the second column, 5 apart
    expect_near(insert_transform(p).point({0, 0, 0}), {10, 5, 0});
}

TEST(Insert, MirroredByItsNormal) {
    Placement p;
    p.at = {5, 0, 0};
    p.normal = {0, 0, -1};
    expect_near(insert_transform(p).point({1, 0, 0}), {-6, 0, 0});
}

TEST(Insert, NestedIsTheProductOfThePlacements) {
    // A block inserted at (100,0) turned half round, inside which another
    // is inserted at (10,0) at twice the size.
    Placement outer, inner;
    outer.at = {100, 0, 0};
    outer.rotation = 180;
    inner.at = {10, 0, 0};
    inner.scale = {2, 2, 2};
    Affine m = insert_transform(outer) * insert_transform(inner);
    expect_near(m.point({1, 1, 0}), {88, -2, 0});
    expect_near(m.point({1, 1, 0}), insert_transform(outer).point(insert_transform(inner).point({1, 1, 0})));
    expect_near(m.vector({1, 0, 0}), {-2, 0, 0});
}

TEST(Conic, PrincipalAxesOfConjugateSemiAxes) {
    Ellipse a = principal({0, 0}, {2, 0}, {0, 1});
    EXPECT_NEAR(a.rx, 2, kEps);
    EXPECT_NEAR(a.ry, 1, kEps);
    EXPECT_NEAR(a.angle, 0, kEps);
    Ellipse b = principal({5, 5}, {0, 2}, {-1, 0});
    EXPECT_NEAR(b.rx, 2, kEps);
    EXPECT_NEAR(b.ry, 1, kEps);
    EXPECT_NEAR(std::fabs(b.angle), kPi / 2, kEps);
    // A sheared circle: radii the golden ratio and its inverse.
    Ellipse c = principal({0, 0}, {1, 0}, {1, 1});
    double phi = (1 + std::sqrt(5.0)) / 2;
    EXPECT_NEAR(c.rx, phi, kEps);
    EXPECT_NEAR(c.ry, 1 / phi, kEps);
    EXPECT_NEAR(c.angle, std::atan2(1, phi), kEps);
    // A clockwise pair has the same outline.
    Ellipse d = principal({0, 0}, {2, 0}, {0, -1});
    EXPECT_NEAR(d.rx, 2, kEps);
    EXPECT_NEAR(d.ry, 1, kEps);
}

TEST(Conic, ACircleUnderAScaleIsAnEllipse) {
    Conic k{{1, 1, 0}, {1, 0, 0}, {0, 1, 0}, 0, 2 * kPi};
    Conic m = map(scaling({2, 1, 1}), k);
    expect_near(m.c, {2, 1, 0});
    Ellipse e = principal(plan(m.c), plan(m.u), plan(m.v));
    EXPECT_NEAR(e.rx, 2, kEps);
    EXPECT_NEAR(e.ry, 1, kEps);
}

TEST(Conic, SweepIsMadePositive) {
    Conic k = with_sweep({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, kPi / 2, -kPi / 2);
    EXPECT_NEAR(k.sweep, kPi / 2, kEps);
    // The same points, from (0,1) clockwise to (1,0).
    Vec2 c = plan(k.c), u = plan(k.u), v = plan(k.v);
    expect_near(at(c, u, v, k.start), {0, 1});
    expect_near(at(c, u, v, k.start + k.sweep), {1, 0});
    expect_near(at(c, u, v, k.start + k.sweep / 2), {1 / kRoot2, 1 / kRoot2});
}

TEST(Conic, SweepBetweenAngles) {
    constexpr double d = kPi / 180;
    EXPECT_NEAR(sweep_between(350 * d, 10 * d), 20 * d, kEps);
    EXPECT_NEAR(sweep_between(10 * d, 350 * d), 340 * d, kEps);
    EXPECT_NEAR(sweep_between(30 * d, 30 * d), 2 * kPi, kEps);
    EXPECT_NEAR(sweep_between(0, 720 * d), 2 * kPi, kEps);
}

TEST(Extents, ArcsReachTheirTurningPoints) {
    Extents q;
    q.add_arc({0, 0}, {1, 0}, {0, 1}, 0, kPi / 2);
    EXPECT_NEAR(q.min_x, 0, kEps);
    EXPECT_NEAR(q.min_y, 0, kEps);
    EXPECT_NEAR(q.max_x, 1, kEps);
    EXPECT_NEAR(q.max_y, 1, kEps);
    // From 45 to 225 degrees: over the top and the left.
    Extents h;
    h.add_arc({0, 0}, {1, 0}, {0, 1}, kPi / 4, kPi);
    EXPECT_NEAR(h.min_x, -1, kEps);
    EXPECT_NEAR(h.max_x, 1 / kRoot2, kEps);
    EXPECT_NEAR(h.min_y, -1 / kRoot2, kEps);
    EXPECT_NEAR(h.max_y, 1, kEps);
    // A whole turned ellipse: its box, not that of its axes.
    Extents e;
    e.add_arc({0, 0}, {2 / kRoot2, 2 / kRoot2}, {-1 / kRoot2, 1 / kRoot2}, 0, 2 * kPi);
    EXPECT_NEAR(e.max_x, std::sqrt(2.5), kEps);
    EXPECT_NEAR(e.min_y, -std::sqrt(2.5), kEps);
}

TEST(Extents, EmptyUntilAPointAndUnions) {
    Extents a, b;
    EXPECT_TRUE(a.empty());
    a.add(Extents{});
    EXPECT_TRUE(a.empty());
    a.add(Vec2{1, 2});
    EXPECT_FALSE(a.empty());
    b.add(Vec2{-3, 5});
    a.add(b);
    EXPECT_EQ(a.min_x, -3);
    EXPECT_EQ(a.max_x, 1);
    EXPECT_EQ(a.min_y, 2);
    EXPECT_EQ(a.max_y, 5);
}

}  // namespace
}  // namespace dxf::geometry
