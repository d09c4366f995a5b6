// The entity reports: each prints one entity from the entity record on
// standard output. The polyline family also keeps the mesh state, which
// lives here and which nothing else touches.
#pragma once

#include <string_view>

#include "entities/classic/entity.h"
#include "entities/mesh.h"
#include "io/numbers.h"
#include "io/stream.h"

namespace dxf {

struct Reports {
    explicit Reports(Stream& o) : out(o) {}
    Stream& out;
    Mesh mesh;
};

using Report = void (*)(const Entity&, Reports&);

// Three numbers with the texts between them, as most report lines hold a
// point: "x<a>y<b>z".
[[gnu::always_inline]] inline char* put3(char* p, double x, std::string_view a, double y, std::string_view b, double z) {
    p = format_g(p, x);
    p = put(p, a);
    p = format_g(p, y);
    p = put(p, b);
    return format_g(p, z);
}

// The texts of the classic kinds, which both reports print; g holds the
// reals by group code. The classic report puts a line feed before a block
// and may leave its last line open, the modern one ends every line.

inline const char* open_or_closed(int flags, int bit) { return flags & bit ? "Closed" : "Open"; }

// "Point at X,Y,Z" and its line feed.
inline char* point_text(char* p, const double* g) {
    p = put(p, "Point at ");
    p = put3(p, g[10], ",", g[20], ",", g[30]);
    *p++ = '\n';
    return p;
}

// Both ends, both lines ended.
inline char* line_text(char* p, const double* g) {
    p = put(p, "LINE: x1=");
    p = put3(p, g[10], " y1=", g[20], " z1=", g[30]);
    p = put(p, "\n      x2=");
    p = put3(p, g[11], " y2=", g[21], " z2=", g[31]);
    *p++ = '\n';
    return p;
}

// A circle as a cylinder, up to its height; that last line left open.
inline char* circle_text(char* p, const double* g, const double* normal) {
    p = put(p, "Circle (cylinder): center at x = ");
    p = put3(p, g[10], " y = ", g[20], " z = ", g[30]);
    p = put(p, " radius = ");
    p = format_g(p, g[40]);
    p = put(p, "\n                   normal dir = ");
    p = put3(p, normal[0], " ", normal[1], " ", normal[2]);
    p = put(p, "\n                   height = ");
    return format_g(p, g[39]);
}

// A plain polyline's head, up to its thickness; that last line left open.
inline char* polyline_text(char* p, int flags, const double* normal, double thickness) {
    p = put(p, "Polyline: ");
    p = put(p, open_or_closed(flags, 1));
    p = put(p, "\n          normal dir = ");
    p = put3(p, normal[0], " ", normal[1], " ", normal[2]);
    p = put(p, "\n          extrusion distance = ");
    return format_g(p, thickness);
}

// The four corners, each line ended, then a text per invisible edge (bit
// K - 1 of flags) ended by edge_end.
// The four corners (10-30 to 13-33) as the face reports list them, a line
// each.
inline char* corner_lines(char* p, const double* g) {
    for (int i = 0; i < 4; ++i) {
        p = put(p, "       V");
        *p++ = static_cast<char>('1' + i);
        p = put(p, " : ");
        p = put3(p, g[10 + i], ", ", g[20 + i], ", ", g[30 + i]);
        *p++ = '\n';
    }
    return p;
}

inline char* face_text(char* p, const double* g, int flags, std::string_view edge_end) {
    p = put(p, "3DFACE:     x,y,z\n");
    p = corner_lines(p, g);
    for (int i = 0; i < 4; ++i) {
        if (!(flags & (1 << i))) continue;
        p = put(p, "       Edge ");
        *p++ = static_cast<char>('1' + i);
        p = put(p, " is Invisible");
        p = put(p, edge_end);
    }
    return p;
}

// The head of a 3D polygon mesh as both reports write it, from
// "Polyline: This is a 3D Polygon Mesh" to its surface type, the last line
// left open; the mesh state takes its flags and counts, and numbers its
// vertices from here on.
inline char* mesh_head(char* p, Mesh& m, std::int16_t flags, std::int16_t msize, std::int16_t nsize, int surface) {
    m.mflag = flags;
    m.msize = msize;
    m.nsize = nsize;
    p = put(p, "Polyline: This is a 3D Polygon Mesh\n          With M=");
    p = format_d(p, m.msize);
    p = put(p, " (");
    p = put(p, open_or_closed(m.mflag, 1));
    p = put(p, "), N=");
    p = format_d(p, m.nsize);
    p = put(p, " (");
    p = put(p, open_or_closed(m.mflag, 32));
    p = put(p, ")\n          ");
    switch (surface) {
    case 5: p = put(p, "quadratic B-spline surface"); break;
    case 6: p = put(p, "cubic B-spline surface"); break;
    case 8: p = put(p, "Bezier surface"); break;
    default: p = put(p, "No smooth surface fitted"); break;
    }
    m.inmesh = 1;
    return p;
}

// A vertex's point as both reports write it: inside a mesh with the next
// [m,n] index, else plainly.
inline char* vertex_point(char* p, Mesh& m, double x, double y, double z) {
    if (m.inmesh) {
        next_vertex(m);
        p = put(p, "Vertex[");
        p = format_d(p, m.mcount);
        *p++ = ',';
        p = format_d(p, m.ncount);
        p = put(p, "]:  ");
        return put3(p, x, ",  ", y, ", ", z);
    }
    p = put(p, "Vertex: x = ");
    return put3(p, x, ", y = ", y, ", z = ", z);
}

void line(const Entity& e, Reports& r);
void circ(const Entity& e, Reports& r);
void pline(const Entity& e, Reports& r);
void vert(const Entity& e, Reports& r);
void seqend(const Entity& e, Reports& r);
void face(const Entity& e, Reports& r);
void point(const Entity& e, Reports& r);
void arc(const Entity& e, Reports& r);
void text(const Entity& e, Reports& r);
void ignored(const Entity& e, Reports& r);

}  // namespace dxf
