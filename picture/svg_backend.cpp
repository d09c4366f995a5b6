// The SVG backend: each shape as the text of one element, in the order the
// shapes come, its extent added to its layer's, from which the view box is
// made at the end; each run of shapes on one layer becomes a group of it.
#include "picture/svg_backend.h"

#include <cmath>
#include <limits>
#include <string>

#include "io/hex.h"
#include "io/nine_digits.h"

namespace dxf::picture {

using namespace geometry;

namespace {

constexpr double kDegree = kPi / 180.0;

// DXF's text height is the height of a capital letter. Text is set in
// Liberation Sans, whose capitals are 1409/2048 of an em high, so one em is
// 2048/1409 of the height; where a browser lacks it, it falls back to
// Arial or Helvetica, of the same widths and capitals of about 0.72 em.
constexpr const char* kFontFamily = "'Liberation Sans', Arial, Helvetica, sans-serif";
constexpr double kEm = 2048.0 / 1409.0;
constexpr const char* kFontSize = "1.45351";  // kEm, as each text writes it

// Room for one piece of an element: a path operation, the head of a text.
constexpr std::size_t kPiece = 1024;

char* num(char* p, double v) { return format_nine(p, v); }

// A point of the plan in the document's coordinates: y down.
char* xy(char* p, Vec2 v) {
    p = num(p, v.x);
    *p++ = ' ';
    return num(p, 0.0 - v.y);
}

// The centre of a circle or an ellipse, as its cx and cy (y down).
char* centre(char* p, Vec2 c) {
    p = put(p, " cx=\"");
    p = num(p, c.x);
    p = put(p, "\" cy=\"");
    p = num(p, 0.0 - c.y);
    *p++ = '"';
    return p;
}

char* rgb(char* p, Colour c) {
    *p++ = '#';
    for (int shift = 20; shift >= 0; shift -= 4) *p++ = hex_lower(c >> shift);
    return p;
}

// Attributes that end an element: its colour where it has one of its own,
// and strokes one pixel wide at any zoom.
char* stroke_end(char* p, Colour colour) {
    if (colour != kByLayer) {
        p = put(p, " stroke=\"");
        p = rgb(p, colour);
        *p++ = '"';
    }
    return put(p, " vector-effect=\"non-scaling-stroke\"/>\n");
}

char* fill_colour(char* p, Colour colour) {
    if (colour == kByLayer) return put(p, " stroke=\"none\" fill=\"currentColor\"");
    p = put(p, " stroke=\"none\" fill=\"");
    p = rgb(p, colour);
    *p++ = '"';
    return p;
}

// Escapes UTF-8 text for an element or an attribute; control characters,
// and U+FFFE and U+FFFF, which XML does not allow either, become the
// replacement character.
void escape(std::string& out, std::string_view s) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        auto c = static_cast<unsigned char>(s[i]);
        const char* rep;
        std::size_t len = 1;
        switch (c) {
        case '&': rep = "&amp;"; break;
        case '<': rep = "&lt;"; break;
        case '>': rep = "&gt;"; break;
        case '"': rep = "&quot;"; break;
        case 0xEF:
            if (i + 2 >= s.size() || s[i + 1] != '\xBF' || (static_cast<unsigned char>(s[i + 2]) & 0xFE) != 0xBE) continue;
            rep = "\xEF\xBF\xBD";
            len = 3;
            break;
        default:
            if (c >= 0x20 && c != 0x7F) continue;
            rep = "\xEF\xBF\xBD";
        }
        out.append(s.data() + from, i - from);
        out += rep;
        i += len - 1;
        from = i + 1;
    }
    out.append(s.data() + from, s.size() - from);
}

// Whether bytes pass as they are into an element or attribute.
bool plain_ascii(std::string_view s) {
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c >= 0x7F || c == '&' || c == '<' || c == '>' || c == '"' || c == '%' || c == '\\')
            return false;
    }
    return true;
}

// A name in a comment, which may hold no "--".
std::string shown_name(std::string_view utf8) {
    std::string escaped, out;
    escape(escaped, utf8);
    out.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '-' && i + 1 < escaped.size() && escaped[i + 1] == '-') {
            out += "-\\x2D";
            ++i;
        } else {
            out += escaped[i];
        }
    }
    return out;
}

void path_begin(Chunks& svg) {
    char* p = svg.room(64);
    p = put(p, "<path d=\"");
    svg.commit(p);
}

// A stroke of a width in drawing units has its ends cut square and its
// corners mitred, as a wide polyline is drawn, and it widens with the zoom.
void path_end(Chunks& svg, bool fill, Colour colour, double width) {
    char* p = svg.room(kPiece);
    *p++ = '"';
    if (fill) {
        p = fill_colour(p, colour);
        p = put(p, "/>\n");
    } else if (width > 0.0) {
        p = put(p, " stroke-width=\"");
        p = num(p, width);
        p = put(p, "\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\"");
        if (colour != kByLayer) {
            p = put(p, " stroke=\"");
            p = rgb(p, colour);
            *p++ = '"';
        }
        p = put(p, "/>\n");
    } else {
        p = stroke_end(p, colour);
    }
    svg.commit(p);
}

}  // namespace

// A shape on another layer than the one before, or after a place held,
// begins a run.
void SvgBackend::begin_shape(int layer) {
    mark_ = svg_.mark();
    std::vector<Run>& list = runs();
    runs_before_ = list.size();
    split_before_ = split_;
    if (split_ || list.empty() || list.back().layer != layer || list.back().place != held_place_)
        list.push_back(Run{layer, held_place_, svg_.size()});
    split_ = false;
    layer_ = layer;
    ext_before_ = ext(layer);
    finite_ = true;
}

// What the shape added, counted before a shape that is not finite is taken
// back, with the run it began: the budget of blocks counts what was drawn.
std::size_t SvgBackend::end_shape(std::size_t since) {
    std::size_t added = svg_.size() - since;
    if (finite_) return added;
    svg_.rewind(mark_);
    runs().resize(runs_before_);
    split_ = split_before_;
    ext(layer_) = ext_before_;
    ++not_finite_;
    return added;
}

// Whether what is written is finite: geometry that overflows a double
// gives inf or NaN, and such a shape is not drawn.
void SvgBackend::check(const Ellipse& el) {
    finite_ = finite_ && std::isfinite(el.rx) && std::isfinite(el.ry) && std::isfinite(el.angle);
}

// The arc of a plan conic from its start to its end, drawn on from the
// current point: halves of at most half a turn, so that no arc's ends lie
// close together. It ends at `end` where one is given, which is where the
// path goes on from.
char* SvgBackend::arc_to(char* p, Vec2 c, Vec2 u, Vec2 v, double start, double sweep, const Vec2* end,
                         Extents& ext) {
    if (end) ext.add_turns(c, u, v, start, sweep);
    else ext.add_arc(c, u, v, start, sweep);
    Ellipse el = principal(c, u, v);
    check(el);
    auto point = [&](int i, int parts) {
        Vec2 q = end && i == parts ? *end : at(c, u, v, start + sweep * i / parts);
        check(q);
        return q;
    };
    if (!(el.ry > el.rx * 1e-9)) {
        // Seen edge-on: a line that turns back at the ends of its axis.
        int steps = 16;
        for (int i = 1; i <= steps; ++i) {
            *p++ = 'L';
            p = xy(p, point(i, steps));
        }
        return p;
    }
    if (el.rx - el.ry <= el.rx * 1e-9) el.angle = 0.0;  // a circle's turn does not show
    int parts = sweep > kPi ? 2 : 1;
    bool clockwise = u.x * v.y - u.y * v.x < 0.0;  // in the plan, y up
    for (int i = 1; i <= parts; ++i) {
        *p++ = 'A';
        p = num(p, el.rx);
        *p++ = ' ';
        p = num(p, el.ry);
        *p++ = ' ';
        p = num(p, -el.angle / kDegree);
        // The document's y points down, which turns the sense around.
        p = put(p, clockwise ? " 0 1 " : " 0 0 ");
        p = xy(p, point(i, parts));
    }
    return p;
}

std::size_t SvgBackend::draw_path(const Path& path) {
    std::size_t before = svg_.size();
    if (path.begins) {
        begin_shape(path.style.layer);
        path_begin(svg_);
    }
    Extents& ext = this->ext(path.style.layer);
    if (path.width > 0.0) {
        // A wide stroke's extent is its line's, widened by half its width.
        Extents wide;
        path_ops(svg_, path.ops, path.num, wide);
        double h = path.width / 2;
        if (!wide.empty()) {
            ext.add(Vec2{wide.min_x - h, wide.min_y - h});
            ext.add(Vec2{wide.max_x + h, wide.max_y + h});
        }
    } else {
        path_ops(svg_, path.ops, path.num, ext);
    }
    if (!path.ends) return svg_.size() - before;
    path_end(svg_, path.fill, path.style.colour, path.width);
    return end_shape(before);
}

// A path's operations into svg, their extent into ext; where the pen
// stands is kept across the pieces of a path, for the extents of its
// curves.
void SvgBackend::path_ops(Chunks& svg, std::span<const Op> ops, const double* n, Extents& ext) {
    Vec2 pen = pen_, start = start_;
    auto point = [&](int i) {
        Vec2 q{n[2 * i], n[2 * i + 1]};
        check(q);
        return q;
    };
    for (Op op : ops) {
        char* p = svg.room(kPiece);
        switch (op) {
        case Op::move:
        case Op::line: {
            Vec2 q = point(0);
            ext.add(q);
            *p++ = op == Op::move ? 'M' : 'L';
            p = xy(p, q);
            if (op == Op::move) start = q;
            pen = q;
            n += 2;
            break;
        }
        case Op::arc: {
            Vec2 end{n[8], n[9]};
            ext.add(end);
            p = arc_to(p, {n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}, n[6], n[7], &end, ext);
            pen = end;
            n += 10;
            break;
        }
        case Op::close:
            *p++ = 'Z';
            pen = start;
            break;
        case Op::quad: {
            Vec2 c = point(0), end = point(1);
            ext.add_quad(pen, c, end);
            *p++ = 'Q';
            p = xy(p, c);
            *p++ = ' ';
            p = xy(p, end);
            pen = end;
            n += 4;
            break;
        }
        case Op::cubic: {
            Vec2 c1 = point(0), c2 = point(1), end = point(2);
            ext.add_cubic(pen, c1, c2, end);
            *p++ = 'C';
            p = xy(p, c1);
            *p++ = ' ';
            p = xy(p, c2);
            *p++ = ' ';
            p = xy(p, end);
            pen = end;
            n += 6;
            break;
        }
        }
        svg.commit(p);
    }
    pen_ = pen;
    start_ = start;
}

std::size_t SvgBackend::draw_conic(const ConicArc& k) {
    begin_shape(k.style.layer);
    Extents& e = ext(k.style.layer);
    Vec2 c = k.c, u = k.u, v = k.v;
    char* p = svg_.room(kPiece);
    if (k.sweep < 2.0 * kPi) {
        Vec2 a = at(c, u, v, k.start);
        p = put(p, "<path d=\"M");
        check(a);
        p = xy(p, a);
        p = arc_to(p, c, u, v, k.start, k.sweep, nullptr, e);
        *p++ = '"';
    } else {
        e.add_arc(c, u, v, 0.0, 2.0 * kPi);
        Ellipse el = principal(c, u, v);
        check(c);
        check(el);
        if (!(el.ry > el.rx * 1e-9)) {
            // Edge-on: the line of its larger axis.
            Vec2 d{el.rx * std::cos(el.angle), el.rx * std::sin(el.angle)};
            Vec2 a{c.x - d.x, c.y - d.y}, b{c.x + d.x, c.y + d.y};
            check(a);
            check(b);
            p = put(p, "<path d=\"M");
            p = xy(p, a);
            *p++ = 'L';
            p = xy(p, b);
            *p++ = '"';
        } else if (el.rx - el.ry <= el.rx * 1e-9) {
            p = centre(put(p, "<circle"), c);
            p = put(p, " r=\"");
            p = num(p, el.rx);
            *p++ = '"';
        } else {
            p = centre(put(p, "<ellipse"), c);
            p = put(p, " rx=\"");
            p = num(p, el.rx);
            p = put(p, "\" ry=\"");
            p = num(p, el.ry);
            *p++ = '"';
            if (el.angle != 0.0) {
                p = put(p, " transform=\"rotate(");
                p = num(p, -el.angle / kDegree);
                *p++ = ' ';
                p = xy(p, c);
                p = put(p, ")\"");
            }
        }
    }
    p = stroke_end(p, k.style.colour);
    svg_.commit(p);
    return end_shape(mark_.size);
}

std::size_t SvgBackend::draw_dot(const Dot& d) {
    begin_shape(d.style.layer);
    Vec2 q = d.at;
    check(q);
    ext(d.style.layer).add(q);
    char* p = svg_.room(kPiece);
    // A path of no length with round caps: a dot of the same size at any
    // zoom.
    p = put(p, "<path d=\"M");
    p = xy(p, q);
    p = put(p, "h0\" stroke-width=\"3\"");
    p = stroke_end(p, d.style.colour);
    svg_.commit(p);
    return end_shape(mark_.size);
}

std::size_t SvgBackend::draw_text(const Text& t) {
    begin_shape(t.style.layer);
    Extents& e = ext(t.style.layer);
    Vec2 o = t.origin, along = t.along, up = t.up;
    double first = t.first, step = t.step;
    std::string_view body = t.lines;
    check(o);
    check(along);
    check(up);

    // Its extents: a box of 0.6 em a character, from one em above the
    // first baseline down to the descenders of the last.
    std::size_t longest = 0, chars = 0, lines = 1;
    for (char c : body) {
        if (c == '\n') {
            ++lines;
            chars = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++chars > longest) {
            longest = chars;
        }
    }
    double w = 0.6 * kEm * static_cast<double>(longest);
    double x0 = t.anchor == Anchor::start ? 0.0 : t.anchor == Anchor::middle ? -w / 2 : -w;
    double high = kEm - first, low = -first - (static_cast<double>(lines) - 1) * step - 0.25 * kEm;
    for (double gx : {x0, x0 + w})
        for (double gy : {high, low})
            e.add(Vec2{o.x + along.x * gx + up.x * gy, o.y + along.y * gx + up.y * gy});

    // The glyphs' own frame, x along the baseline and y down, in heights.
    Chunks& svg = svg_;
    char* p = svg.room(kPiece);
    p = put(p, "<text transform=\"matrix(");
    const double mat[6] = {along.x, -along.y, -up.x, up.y, o.x, 0.0 - o.y};
    for (int i = 0; i < 6; ++i) {
        if (i) *p++ = ' ';
        p = num(p, mat[i]);
    }
    p = put(p, ")\" font-size=\"");
    p = put(p, kFontSize);
    *p++ = '"';
    if (t.anchor != Anchor::start)
        p = put(p, t.anchor == Anchor::middle ? " text-anchor=\"middle\"" : " text-anchor=\"end\"");
    p = fill_colour(p, t.style.colour);
    if (body.find("  ") != std::string_view::npos || body.front() == ' ' || body.back() == ' ')
        p = put(p, " xml:space=\"preserve\"");
    if (lines == 1 && first != 0.0) {
        p = put(p, " y=\"");
        p = num(p, first);
        *p++ = '"';
    }
    *p++ = '>';
    svg.commit(p);
    std::size_t line = 0;
    while (true) {
        std::size_t end = body.find('\n');
        std::string_view one = body.substr(0, end);
        if (lines > 1) {
            p = svg.room(kPiece);
            p = put(p, "<tspan x=\"0\" y=\"");
            p = num(p, first + static_cast<double>(line) * step);
            p = put(p, "\">");
            svg.commit(p);
        }
        if (plain_ascii(one)) {
            svg.append(one);
        } else {
            scratch_.clear();
            escape(scratch_, one);
            svg.append(scratch_);
        }
        if (lines > 1) svg.append("</tspan>");
        if (end == std::string_view::npos) break;
        body.remove_prefix(end + 1);
        ++line;
    }
    svg.append("</text>\n");
    return end_shape(mark_.size);
}

std::size_t SvgBackend::draw_hatch(const Hatch& h) {
    std::size_t before = svg_.size();
    begin_shape(h.style.layer);
    Chunks& svg = svg_;
    Extents& e = ext(h.style.layer);
    char* p = svg.room(kPiece);
    std::string id;
    if (h.solid) {
        p = put(p, "<path d=\"");
    } else {
        id = "hatch-" + std::to_string(++clips_);
        p = put(p, "<clipPath id=\"");
        p = put(p, id);
        p = put(p, "\"><path d=\"");
    }
    svg.commit(p);
    path_ops(svg, h.ops, h.num, e);
    p = svg.room(kPiece);
    if (h.solid) {
        p = put(p, "\" fill-rule=\"evenodd\"");
        p = fill_colour(p, h.style.colour);
        p = put(p, "/>\n");
    } else {
        p = put(p, "\" clip-rule=\"evenodd\"/></clipPath>\n");
    }
    svg.commit(p);
    if (!h.solid && !h.line_ops.empty()) {
        // The lines are clipped: what lies past the boundary is no part of
        // the picture's extent.
        Extents clipped;
        path_begin(svg);
        path_ops(svg, h.line_ops, h.line_num, clipped);
        p = svg.room(kPiece);
        p = put(p, "\" clip-path=\"url(#");
        p = put(p, id);
        p = put(p, ")\"");
        p = stroke_end(p, h.style.colour);
        svg.commit(p);
    }
    std::size_t added = end_shape(before);
    if (!finite_ && !h.solid) --clips_;  // its id goes to the next
    if (finite_ && h.why != Solid::fill) {
        ++solid_[static_cast<int>(h.why)];
        solid_limit_[static_cast<int>(h.why)] = h.limit;
    }
    return added;
}

// Said once for each block, after the drawing. The place of the insert is
// not given: a binary twin of the drawing gives the same document.
void SvgBackend::not_drawn(const BlockNote& n) {
    std::string why;
    switch (n.why) {
    case NotDrawn::missing: why = "the drawing has no such block"; break;
    case NotDrawn::cycle: why = "it is inserted inside itself"; break;
    case NotDrawn::depth: why = "blocks nested more than " + std::to_string(n.limit) + " deep"; break;
    case NotDrawn::budget:
        why = "blocks have spent the picture's budget of " + std::to_string(n.limit >> 20) + " MiB";
        break;
    }
    notes_.push_back("<!-- block \"" + shown_name(n.name) + "\" not drawn: " + why + " -->\n");
}

void SvgBackend::hold() {
    holds_.push_back(runs_.size());
    split_ = true;
}

void SvgBackend::fill(std::size_t place) {
    if (!filling_) held_from_ = svg_.size();
    filling_ = true;
    held_place_ = static_cast<std::uint32_t>(place);
}

void SvgBackend::finish(std::span<const Layer> layers) {
    Extents ext;
    for (std::size_t i = 0; i < layers.size() && i < ext_.size(); ++i)
        if (!layers[i].hidden) ext.add(ext_[i]);
    double x = 0, y = 0, w = 1, h = 1;
    if (!ext.empty()) {
        // What lies past the largest double (a text 1e308 high) is held
        // there, so that the view box stays finite.
        constexpr double kMax = std::numeric_limits<double>::max();
        auto held = [](double v) { return v < -kMax ? -kMax : v > kMax ? kMax : v; };
        double x0 = held(ext.min_x), x1 = held(ext.max_x), y0 = held(ext.min_y), y1 = held(ext.max_y);
        double dx = x1 - x0, dy = y1 - y0;
        double margin = (dx > dy ? dx : dy) * 0.02;
        if (!(margin > 0.0)) margin = 1.0;
        x = x0 - margin;
        y = -y1 - margin;
        w = dx + 2 * margin;
        h = dy + 2 * margin;
        if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h))) {
            // Wider than a double reaches: the margin from the halves, the
            // box held to what a double holds.
            margin = (x1 / 2 - x0 / 2 > y1 / 2 - y0 / 2 ? x1 / 2 - x0 / 2 : y1 / 2 - y0 / 2) * 0.04;
            x = held(x0 - margin);
            y = held(-y1 - margin);
            w = held(held(x1 + margin) - x);
            h = held(held(-y0 + margin) - y);
        }
    }
    char buf[512];
    char* p = buf;
    p = put(p, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"");
    const double box[4] = {x, y, w, h};
    for (int i = 0; i < 4; ++i) {
        if (i) *p++ = ' ';
        p = num(p, box[i]);
    }
    p = put(p, "\" fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" font-family=\"");
    p = put(p, kFontFamily);
    p = put(p, "\">\n");
    p = put(p, "<rect x=\"");
    p = num(p, x);
    p = put(p, "\" y=\"");
    p = num(p, y);
    p = put(p, "\" width=\"");
    p = num(p, w);
    p = put(p, "\" height=\"");
    p = num(p, h);
    p = put(p, "\" fill=\"#ffffff\"/>\n");
    out_.write(buf, static_cast<std::size_t>(p - buf));
    // Each run a group of its layer, and the runs of each place before the
    // run that followed it; runs of one layer that come together, when what
    // lay between them is not written, are one group. A run on a layer that
    // is hidden, or that the layers do not name, is not written.
    std::vector<std::string> heads(layers.size());
    int open = -1;
    auto span = [&](int layer, std::size_t n, Chunks::Place& at) {
        auto li = static_cast<std::size_t>(layer);
        if (li >= layers.size() || layers[li].hidden) {
            svg_.write_span(nullptr, at, n);
            return;
        }
        if (layer != open) {
            if (open >= 0) out_.write("</g>\n");
            open = layer;
            std::string& head = heads[li];
            if (head.empty()) {
                escape(head, layers[li].name);
                p = buf;
                p = put(p, "\" color=\"");
                p = rgb(p, layers[li].colour);
                p = put(p, "\" stroke=\"currentColor\">\n");
                head = "<g data-layer=\"" + head + std::string(buf, p);
            }
            out_.write(head);
        }
        svg_.write_span(&out_, at, n);
    };
    auto before = [&](std::size_t place) { return place < holds_.size() ? holds_[place] : runs_.size(); };
    std::size_t main_end = filling_ ? held_from_ : svg_.size();
    Chunks::Place at, held_at;
    svg_.write_span(nullptr, held_at, main_end);
    std::size_t k = 0;
    for (std::size_t r = 0; r <= runs_.size(); ++r) {
        for (; k < held_runs_.size() && before(held_runs_[k].place) <= r; ++k) {
            std::size_t end = k + 1 < held_runs_.size() ? held_runs_[k + 1].from : svg_.size();
            span(held_runs_[k].layer, end - held_runs_[k].from, held_at);
        }
        if (r == runs_.size()) break;
        std::size_t end = r + 1 < runs_.size() ? runs_[r + 1].from : main_end;
        span(runs_[r].layer, end - runs_[r].from, at);
    }
    if (open >= 0) out_.write("</g>\n");
    for (const std::string& n : notes_) out_.write(n);
    if (std::size_t n = solid_[static_cast<int>(Solid::dense)]; n > 0) {
        out_.write("<!-- " + std::to_string(n) +
                   (n == 1 ? " hatch drawn solid: its pattern has" : " hatches drawn solid: their patterns have") +
                   " more than " + std::to_string(solid_limit_[static_cast<int>(Solid::dense)]) + " dashes -->\n");
    }
    if (std::size_t n = solid_[static_cast<int>(Solid::budget)]; n > 0) {
        out_.write("<!-- " + std::to_string(n) + (n == 1 ? " hatch" : " hatches") +
                   " drawn solid: hatch patterns have spent the picture's budget of " +
                   std::to_string(solid_limit_[static_cast<int>(Solid::budget)] >> 20) + " MiB -->\n");
    }
    if (not_finite_ > 0) {
        out_.write("<!-- " + std::to_string(not_finite_) +
                   (not_finite_ == 1 ? " entity not drawn: its geometry is" : " entities not drawn: their geometry is") +
                   " past what a double holds -->\n");
    }
    out_.write("</svg>\n");
}

}  // namespace dxf::picture
