// The modern text report, kind by kind, and its table, indexed by kind. A
// POLYLINE's vertices come with their roles settled by the collector: the
// vertices of a polygon mesh numbered as the classic report numbers them,
// the face records of a polyface mesh as faces.
#include "reports/text.h"

#include "io/numbers.h"
#include "reports/reports.h"

namespace dxf::modern {

namespace {

void point(const Record& e, Stream& out) { out.end(point_text(out.begin(), e.real)); }

void line(const Record& e, Stream& out) { out.end(line_text(out.begin(), e.real)); }

void circle(const Record& e, Stream& out) {
    char* p = circle_text(out.begin(), e.real, e.extrusion);
    *p++ = '\n';
    out.end(p);
}

void arc(const Record& e, Stream& out) {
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

// The rest of a TEXT's or an ATTRIB's report: the closing quote of its
// value, then where it stands (10-30), its height and rotation on a line
// of its own, indented by `at`.
void placed_text(const Record& e, Stream& out, std::string_view at) {
    const double* g = e.real;
    char* p = out.begin();
    p = put(p, at);
    p = put3(p, g[10], " y = ", g[20], " z = ", g[30]);
    p = put(p, " height = ");
    p = format_g(p, g[40]);
    p = put(p, " rotation = ");
    p = format_g(p, g[50]);
    *p++ = '\n';
    out.end(p);
}

void text(const Record& e, Stream& out) {
    out.write("Text: \"");
    write_shown(out, e.text[1]);
    placed_text(e, out, "\"\n      at x = ");
}

// An ATTRIB, inside its INSERT's sequence or not: its tag (2) and its
// value (1), shown as TEXT's is, and where it stands.
void attrib(const Record& e, Stream& out) {
    out.write("Attribute: ");
    write_shown(out, e.text[2]);
    out.write(" = \"");
    write_shown(out, e.text[1]);
    placed_text(e, out, "\"\n           at x = ");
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

void polyline(const Record& e, Stream& out) {
    int flags = e.integer[70];
    char* p = out.begin();
    switch (e.seq.form) {
    case PolylineForm::mesh: {
        Mesh m;
        p = mesh_head(p, m, e.integer[70], e.integer[71], e.integer[72], e.integer[75]);
        *p++ = '\n';
        break;
    }
    case PolylineForm::polyface:
        p = put(p, "Polyline: This is a Polyface Mesh\n          With ");
        p = format_d(p, e.integer[71]);
        p = put(p, " vertices and ");
        p = format_d(p, e.integer[72]);
        p = put(p, " faces\n");
        break;
    case PolylineForm::plane:
    case PolylineForm::space: p = plain_head(p, flags, e); break;
    }
    out.end(p);
}

void vertex(const Record& e, Stream& out) {
    const double* g = e.real;
    char* p = out.begin();
    switch (e.seq.vertex) {
    case VertexRole::face:
        // Its vertex indices as the file has them, the 0s (no vertex) left
        // out.
        p = put(p, "Face: ");
        for (int code = 71, first = 1; code <= 74; ++code) {
            if (e.integer[code] == 0) continue;
            if (!first) p = put(p, ", ");
            p = format_d(p, e.integer[code]);
            first = 0;
        }
        *p++ = '\n';
        out.end(p);
        return;
    case VertexRole::mesh:
        p = put(p, "Vertex[");
        p = format_d(p, e.seq.m);
        *p++ = ',';
        p = format_d(p, e.seq.n);
        p = put(p, "]:  ");
        p = put3(p, g[10], ",  ", g[20], ", ", g[30]);
        break;
    case VertexRole::plain:
    case VertexRole::polyface:
        p = put(p, "Vertex: x = ");
        p = put3(p, g[10], ", y = ", g[20], ", z = ", g[30]);
        break;
    }
    p = bulge(p, g[42]);
    out.end(p);
}

void seqend(const Record& e, Stream& out) {
    out.write(e.seq.in_polyline ? "End of Polyline.\n" : "End of Attribute.\n");
}

void face(const Record& e, Stream& out) {
    out.end(face_text(out.begin(), e.real, e.integer[70], "\n"));
}

// SOLID and TRACE: their four corners as the file has them, in its own
// coordinate system, with its normal and thickness.
void corners(const Record& e, Stream& out, std::string_view head) {
    const double* g = e.real;
    char* p = out.begin();
    p = corner_lines(put(p, head), g);
    p = put(p, "       normal dir = ");
    p = put3(p, e.extrusion[0], " ", e.extrusion[1], " ", e.extrusion[2]);
    p = put(p, "\n       height = ");
    p = format_g(p, g[39]);
    *p++ = '\n';
    out.end(p);
}

void solid(const Record& e, Stream& out) { corners(e, out, "Solid:      x,y,z\n"); }
void trace(const Record& e, Stream& out) { corners(e, out, "Trace:      x,y,z\n"); }

// Reported as a plain POLYLINE with its vertices and its end; the mesh
// state is not touched.
void lwpolyline(const Record& e, Stream& out) {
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

void insert(const Record& e, Stream& out) {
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
void mtext(const Record& e, Stream& out) {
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

void ellipse(const Record& e, Stream& out) {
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

void ignored(const Record& e, Stream& out) {
    out.write("Ignored ");
    write_shown(out, e.kind);
    out.write(" entity.\n");
}

struct Row {
    Kind kind;
    TextReport::Report report;
};

constexpr Row kRows[] = {
    {Kind::line, line},         {Kind::line3d, ignored},      {Kind::point, point},
    {Kind::circle, circle},     {Kind::arc, arc},             {Kind::ellipse, ellipse},
    {Kind::text, text},         {Kind::attdef, ignored},      {Kind::attrib, attrib},
    {Kind::shape, ignored},     {Kind::mtext, mtext},         {Kind::lwpolyline, lwpolyline},
    {Kind::polyline, polyline}, {Kind::vertex, vertex},       {Kind::seqend, seqend},
    {Kind::face, face},         {Kind::solid, solid},         {Kind::trace, trace},
    {Kind::spline, ignored},    {Kind::insert, insert},       {Kind::dimension, ignored},
    {Kind::xline, ignored},     {Kind::ray, ignored},         {Kind::leader, ignored},
    {Kind::hatch, ignored},     {Kind::block, ignored},       {Kind::endblk, ignored},
    {Kind::layer, ignored},     {Kind::other, ignored},
};

static_assert(one_row_per_kind_and_other(kRows), "the text report has a row for every kind, in order");

}  // namespace

void write_shown(Stream& out, std::string_view s) {
    put_shown(s, [&out](const char* p, std::size_t n) { out.write(p, n); });
}

// With several drawings each report starts with a header, as head(1)
// writes it: an empty line before every header but the first.
void TextReport::begin_drawing(const DrawingInfo& info) {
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

void TextReport::entity(Section, const Record& e) { kRows[static_cast<std::size_t>(e.type)].report(e, out_); }

}  // namespace dxf::modern
