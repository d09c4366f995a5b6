// The POLYLINE family as the frontend draws it: a POLYLINE's head, then
// its vertices in order, each with its role decided, as one path of a
// sketch. A plain polyline's path grows as its vertices come, so that the
// frontend can hand a long one on in pieces; a polygon mesh keeps its
// vertices for its rows and columns, a polyface mesh for the faces that
// name them. Nothing here reads records: the frontend turns a POLYLINE,
// its VERTEX records and its SEQEND into these calls, and a reading that
// resolves whole sequences can make the same calls instead.
#pragma once

#include <cstdint>
#include <vector>

#include "entities/modern/record.h"
#include "picture/geometry.h"
#include "picture/sketch.h"

namespace dxf::picture {

struct PolylineHead {
    using Form = modern::PolylineForm;  // as the reading settled it
    Form form = Form::plane;
    int flags = 0;     // 70: 1 closed (a mesh's columns), 32 a mesh's rows closed
    int m = 0, n = 0;  // a polygon mesh's M rows of N vertices (71, 72)
    Vec3 normal{0.0, 0.0, 1.0};
    double elevation = 0.0;  // a plane polyline's z in its own coordinates
};

// What a VERTEX is to its polyline: a point of it (of the line, of a
// polygon mesh, or among a polyface mesh's vertices), a face of a polyface
// mesh, or nothing drawn (a frame point of a spline fit, say).
enum class VertexRole : std::uint8_t { point, face, none };

struct PolylineVertex {
    VertexRole role = VertexRole::point;
    Vec3 at;             // a point's place, in the polyline's own coordinates when it is plane
    double bulge = 0.0;  // of a plane polyline's segment from this point
    // The widths of that segment at its start and its end (40, 41).
    double start_width = 0.0, end_width = 0.0;
    // A face's corners (71-74): indices from 1 among the polyface mesh's
    // points before it, negative where the edge that starts there is
    // hidden, 0 for none.
    int corners[4] = {};
};

// A plane polyline's segments are drawn by their widths: each run of
// segments of one width as one stroked path of that width (a hairline
// where it is 0), each segment whose width changes along it as a filled
// outline of its own, and where two wide segments of different items meet,
// the corner between their outer sides filled, mitred as a stroke's
// corner is. So a polyline is one path, or several items, the last of
// which is left to its caller to end.

// What the picture draws of a VERTEX in a polyline of the form, by the role
// the reading settled and its flags (70): a polyface mesh's faces as faces,
// and as its points the vertices flagged 128 and 64, which its faces number,
// any other not; in a plain polyline a spline fit's frame point (16) not.
VertexRole role_of(PolylineHead::Form form, modern::VertexRole role, int flags);

class PolylinePath {
public:
    // Begins the polyline's path in the builder's sketch.
    void begin(const PolylineHead& head, Builder b);
    void vertex(const PolylineVertex& v);
    // Adds what the polyline's end draws: the segment that closes it, a
    // polygon mesh's rows and columns. The path is then whole; ending its
    // last item in its sketch is the caller's: every item before that one
    // is whole already.
    void end();

private:
    PolylineHead head_;
    Affine ocs_;
    Builder b_{nullptr, 0, kAciByLayer};
    std::size_t count_ = 0;  // points drawn
    Vec2 first_, last_;      // of a plane polyline, and the last one's bulge and widths
    double last_bulge_ = 0.0, last_start_ = 0.0, last_end_ = 0.0;
    // The stroked path that the plane polyline's segments are added to,
    // if the last item is one: its width, how many segments it has, and
    // whether it began at the first vertex with no item before it.
    bool run_open_ = false, one_run_ = true;
    double run_width_ = 0.0;
    std::size_t run_segments_ = 0;

    // The segment before the last point, where it was wide (its end's
    // width), and the first one (its start's): where wide segments meet.
    Vec2 before_, second_;
    double before_bulge_ = 0.0, before_width_ = 0.0, first_bulge_ = 0.0, first_width_ = 0.0;

    void segment(Vec2 to);
    void corner(Vec2 from, double bulge_in, double w_in, Vec2 at, double bulge_out, Vec2 to, double w_out);
    void start_run(double width);
    void end_run();
    void outline(Vec2 a, double bulge, Vec2 to, double w0, double w1);
    std::vector<Vec3> points_;  // of a mesh
};

}  // namespace dxf::picture
