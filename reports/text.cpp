// The modern text report, kind by kind, and its dispatch table. Between a
// POLYLINE and its end the mesh state numbers the vertices of a polygon
// mesh as the classic report does; a polyface mesh reports its face
// records as faces.
#include "reports/text.h"

#include "io/numbers.h"
#include "reports/reports.h"

namespace dxf::modern {

namespace {

using State = TextReport::State;

void point(const Record& e, Stream& out, State&) { out.end(point_text(out.begin(), e.real)); }

void line(const Record& e, Stream& out, State&) { out.end(line_text(out.begin(), e.real)); }

void circle(const Record& e, Stream& out, State&) {
    char* p = circle_text(out.begin(), e.real, e.extrusion);
    *p++ = '\n';
    out.end(p);
}

void arc(const Record& e, Stream& out, State&) {
    const double* g = e.real;
    char* p = out.begin();
    p = put(p, "Arc: center at x = ");
    p = put3(p, g[10], " y = ", g[20], " z = ", g[30]);
    p = put(p, " radius = ");
    p = format_g(p, g[40]);
    p = put(p, "\n     from ");
    p = format_g(p, g[50]);
    p = put(p, " to ");
    p = format_g(p, g[51]);
    p = put(p, " degrees\n     normal dir = ");
    p = put3(p, e.extrusion[0], " ", e.extrusion[1], " ", e.extrusion[2]);
    p = put(p, "\n     height = ");
    p = format_g(p, g[39]);
    *p++ = '\n';
    out.end(p);
}

void text(const Record& e, Stream& out, State&) {
    const double* g = e.real;
    out.write("Text: \"");
    write_shown(out, e.text[1]);
    char* p = out.begin();
    p = put(p, "\"\n      at x = ");
    p = put3(p, g[10], " y = ", g[20], " z = ", g[30]);
    p = put(p, " height = ");
    p = format_g(p, g[40]);
    p = put(p, " rotation = ");
    p = format_g(p, g[50]);
    *p++ = '\n';
    out.end(p);
}

// The head of a plain polyline, LWPOLYLINE included.
char* plain_head(char* p, int flags, const Record& e) {
    p = polyline_text(p, flags, e.extrusion, e.real[39]);
    *p++ = '\n';
    return p;
}

char* bulge(char* p, double b) {
    if (b != 0) {
        p = put(p, "        arc, bulge = ");
        p = format_g(p, b);
    }
    *p++ = '\n';
    return p;
}

void polyline(const Record& e, Stream& out, State& s) {
    Mesh& m = s.mesh;
    int flags = e.integer[70];
    char* p = out.begin();
    s.polyface = false;
    if (flags & 16) {
        p = mesh_head(p, m, e.integer[70], e.integer[71], e.integer[72], e.integer[75]);
        *p++ = '\n';
    } else if (flags & 64) {
        p = put(p, "Polyline: This is a Polyface Mesh\n          With ");
        p = format_d(p, e.integer[71]);
        p = put(p, " vertices and ");
        p = format_d(p, e.integer[72]);
        p = put(p, " faces\n");
        s.polyface = true;
    } else {
        p = plain_head(p, flags, e);
    }
    out.end(p);
    m.inpoly = 1;
    m.mcount = 0;
    m.ncount = -1;
}

void vertex(const Record& e, Stream& out, State& s) {
    Mesh& m = s.mesh;
    const double* g = e.real;
    int flags = e.integer[70];
    char* p = out.begin();
    if (s.polyface && (flags & 128) && !(flags & 64)) {
        // A face record: its vertex indices as the file has them, the 0s
        // (no vertex) left out.
        p = put(p, "Face: ");
        bool first = true;
        for (int code = 71; code <= 74; ++code) {
            if (e.integer[code] == 0) continue;
            if (!first) p = put(p, ", ");
            p = format_d(p, e.integer[code]);
            first = false;
        }
        *p++ = '\n';
        out.end(p);
        return;
    }
    p = vertex_point(p, m, g[10], g[20], g[30]);
    p = bulge(p, g[42]);
    out.end(p);
}

void seqend(const Record&, Stream& out, State& s) {
    Mesh& m = s.mesh;
    if (m.inpoly) {
        m.inpoly = 0;
        m.inmesh = 0;
        s.polyface = false;
        out.write("End of Polyline.\n");
    } else {
        out.write("End of Attribute.\n");
    }
}

void face(const Record& e, Stream& out, State&) {
    out.end(face_text(out.begin(), e.real, e.integer[70], "\n"));
}

// Reported as a plain POLYLINE with its vertices and its end; the mesh
// state is not touched.
void lwpolyline(const Record& e, Stream& out, State&) {
    char* p = out.begin();
    p = plain_head(p, e.integer[70], e);
    out.end(p);
    double z = e.real[38];
    for (const Vertex& v : e.vertices) {
        p = out.begin();
        p = put(p, "Vertex: x = ");
        p = put3(p, v.x, ", y = ", v.y, ", z = ", z);
        p = bulge(p, v.bulge);
        out.end(p);
    }
    out.write("End of Polyline.\n");
}

void insert(const Record& e, Stream& out, State&) {
    const double* g = e.real;
    out.write("Insert: block ");
    write_shown(out, e.text[2]);
    char* p = out.begin();
    p = put(p, " at x = ");
    p = put3(p, g[10], " y = ", g[20], " z = ", g[30]);
    p = put(p, "\n        scale = ");
    p = put3(p, g[41], " ", g[42], " ", g[43]);
    p = put(p, " rotation = ");
    p = format_g(p, g[50]);
    *p++ = '\n';
    out.end(p);
}

// The text of an MTEXT is its 3 chunks, in order, then its 1.
void mtext(const Record& e, Stream& out, State&) {
    const double* g = e.real;
    out.write("Mtext: \"");
    write_shown(out, e.text[3]);
    write_shown(out, e.text[1]);
    char* p = out.begin();
    p = put(p, "\"\n       at x = ");
    p = put3(p, g[10], " y = ", g[20], " z = ", g[30]);
    p = put(p, " height = ");
    p = format_g(p, g[40]);
    *p++ = '\n';
    out.end(p);
}

void ellipse(const Record& e, Stream& out, State&) {
    const double* g = e.real;
    char* p = out.begin();
    p = put(p, "Ellipse: center at x = ");
    p = put3(p, g[10], " y = ", g[20], " z = ", g[30]);
    p = put(p, "\n         major axis = ");
    p = put3(p, g[11], " ", g[21], " ", g[31]);
    p = put(p, " ratio = ");
    p = format_g(p, g[40]);
    p = put(p, " from ");
    p = format_g(p, g[41]);
    p = put(p, " to ");
    p = format_g(p, g[42]);
    *p++ = '\n';
    out.end(p);
}

void ignored(const Record& e, Stream& out, State&) {
    out.write("Ignored ");
    write_shown(out, e.kind);
    out.write(" entity.\n");
}

struct Row {
    std::string_view kind;
    std::uint64_t key;
    TextReport::Report report;
    constexpr Row(std::string_view k, TextReport::Report r) : kind(k), key(kind_key(k)), report(r) {}
};

constexpr Row kRows[] = {
    {"LINE", line},     {"POINT", point},   {"CIRCLE", circle}, {"ARC", arc},
    {"TEXT", text},     {"POLYLINE", polyline}, {"VERTEX", vertex}, {"SEQEND", seqend},
    {"3DFACE", face},   {"LWPOLYLINE", lwpolyline},
    {"INSERT", insert}, {"MTEXT", mtext},   {"ELLIPSE", ellipse},
};

static_assert(distinct_keys(kRows), "every row of the dispatch table needs a key of its own");

}  // namespace

void write_shown(Stream& out, std::string_view s) {
    put_shown(s, [&out](const char* p, std::size_t n) { out.write(p, n); });
}

// With several drawings each report starts with a header, as head(1)
// writes it: an empty line before every header but the first.
void TextReport::begin_drawing(const DrawingInfo& info) {
    state_ = State{};
    if (!info.several) return;
    out_.write(headed_ ? "\n==> " : "==> ");
    out_.write(info.file);
    out_.write(" <==\n");
    headed_ = true;
}

void TextReport::comment(std::string_view text) {
    out_.write("Comment: ");
    write_shown(out_, text);
    out_.write("\n");
}

void TextReport::entity(Section, const Record& e) {
    for (const Row& row : kRows) {
        if (same_kind(e.key, e.kind.view(), row.key, row.kind)) {
            row.report(e, out_, state_);
            return;
        }
    }
    ignored(e, out_, state_);
}

}  // namespace dxf::modern
