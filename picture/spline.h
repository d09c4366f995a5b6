// A SPLINE's curve as the frontend draws it: its B-spline, split by knot
// insertion into one Bezier piece for each span of its knots, each piece
// exact where a path can hold it (a line, SVG's quadratic and cubic
// curves, an arc of an ellipse for a rational quadratic piece) and
// otherwise, for a rational spline or a degree above 3, chords close
// enough that no reader can tell them from the curve; and the cubic curve
// through a SPLINE's fit points, where it has no control points.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "entities/modern/record.h"
#include "picture/sketch.h"

namespace dxf::picture {

class SplinePath {
public:
    // A degree above this is not drawn as a curve: the work of a piece
    // grows with the cube of the degree.
    static constexpr int kMaxDegree = 15;
    // A piece drawn as chords is halved until every chord lies within
    // this part of the curve's size from it (0.1 pixel with the curve 2000
    // pixels across), and at most kMaxHalvings times (1024 chords).
    static constexpr double kFlatness = 5e-5;
    static constexpr int kMaxHalvings = 10;
    // The halvings, each of which adds a chord, that all the splines of
    // one drawing make at most: past them, what is left of each piece is
    // one chord, so that splines crafted to need the most chords for every
    // span cannot fill memory (4 Mi chords are some 100 MB of document).
    static constexpr std::size_t kChordBudget = std::size_t{1} << 22;

    // One for each drawing, with its splines' budget of halvings.
    explicit SplinePath(std::size_t budget = kChordBudget) : chords_left_(budget) {}

    // Adds the curve
    // of the degree, control points, knots and weights (none for a
    // non-rational spline) to the path that the builder began last,
    // from a move to its first point; false, with nothing added, when they
    // give no curve: a degree out of 1 to kMaxDegree, fewer control points
    // than the degree and one, a number of knots other than their sum and
    // one, knots that fall back or span nothing, weights not one to a
    // control point or not all positive, a value that is not finite.
    bool add(Builder& b, int degree, std::span<const modern::Point> control, std::span<const double> knots,
             std::span<const double> weights);

    // Adds the cubic curve through the fit points (two or more) to the path
    // that the builder began last, as add does: parametrised by the
    // lengths of the chords between them, its second derivative continuous,
    // its ends along the tangents given (a direction, or null for the
    // direction of the parabola through the end's three points), back to
    // its first point when closed;
    // false, with nothing added, when fewer than two of its points differ
    // or a value is not finite.
    bool add_through(Builder& b, std::span<const modern::Point> fit, const Vec3* start, const Vec3* end,
                     bool closed);

private:
    struct H {  // a point in homogeneous coordinates: its place times its weight, and the weight
        double x, y, z, w;
    };
    H blossom(std::size_t span, const double* args) const;
    void chords(Builder& b, const H* piece, int depth);
    bool conic(Builder& b, const H* piece) const;

    std::vector<H> points_;
    std::vector<Vec3> fit_, slope_, rhs_;
    std::vector<double> chord_, diag_;
    const double* knots_ = nullptr;
    int degree_ = 0;
    double tolerance_ = 0.0;
    std::size_t chords_left_;  // the drawing's halvings left
};

}  // namespace dxf::picture
