// A backend of the picture that records what the frontend hands it, so
// that the frontend can be tested without any picture: each shape with its
// style and plan numbers (a path handed on in pieces kept as one) and the
// place it was drawn for, the places held, each note of a block not drawn,
// and the layers it ends with.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "picture/shapes.h"

namespace dxf::picture {

class RecordingBackend final : public Backend {
public:
    struct Shape {
        enum class Kind { path, fill, conic, dot, text, hatch } kind = Kind::path;
        Style style;
        std::vector<Op> ops;
        // A path's numbers as kOpNumbers gives them (a hatch's boundary's
        // too); a conic's c, u, v, start and sweep; a dot's point; a text's
        // origin, along, up, first and step.
        std::vector<double> num;
        // A hatch: whether it is solid, its pattern's lines, and why and
        // past what limit a pattern fill is drawn solid.
        bool solid = false;
        std::vector<Op> line_ops;
        std::vector<double> line_num;
        Solid why = Solid::fill;
        std::size_t limit = 0;
        Anchor anchor = Anchor::start;
        std::string lines;
        int pieces = 1;
        int place = -1;  // the place it was drawn for, if any
        double width = 0.0;  // a path's stroke width, 0 a hairline
    };
    struct Note {
        std::string name;
        NotDrawn why;
        std::size_t limit;
    };

    std::vector<Shape> shapes;
    std::vector<Note> notes;
    std::vector<Layer> layers;
    std::vector<std::size_t> holds;  // each place held: the shapes before it
    bool finished = false;
    // What each shape says it cost, for the frontend's budget of blocks.
    std::size_t cost = 0;

    std::size_t draw_path(const Path& p) override {
        if (p.begins) {
            Shape s;
            s.kind = p.fill ? Shape::Kind::fill : Shape::Kind::path;
            s.style = p.style;
            s.width = p.width;
            s.pieces = 0;
            s.place = filling;
            shapes.push_back(s);
        }
        Shape& s = shapes.back();
        ++s.pieces;
        const double* n = p.num;
        for (Op op : p.ops) {
            s.ops.push_back(op);
            std::size_t count = kOpNumbers[static_cast<int>(op)];
            s.num.insert(s.num.end(), n, n + count);
            n += count;
        }
        return cost;
    }
    std::size_t draw_conic(const ConicArc& c) override {
        add(Shape::Kind::conic, c.style, {c.c.x, c.c.y, c.u.x, c.u.y, c.v.x, c.v.y, c.start, c.sweep});
        return cost;
    }
    std::size_t draw_dot(const Dot& d) override {
        add(Shape::Kind::dot, d.style, {d.at.x, d.at.y});
        return cost;
    }
    std::size_t draw_text(const Text& t) override {
        Shape& s = add(Shape::Kind::text, t.style,
                       {t.origin.x, t.origin.y, t.along.x, t.along.y, t.up.x, t.up.y, t.first, t.step});
        s.anchor = t.anchor;
        s.lines = t.lines;
        return cost;
    }
    std::size_t draw_hatch(const Hatch& h) override {
        Shape s;
        s.kind = Shape::Kind::hatch;
        s.style = h.style;
        append(s.ops, s.num, h.ops, h.num);
        s.solid = h.solid;
        append(s.line_ops, s.line_num, h.line_ops, h.line_num);
        s.why = h.why;
        s.limit = h.limit;
        shapes.push_back(std::move(s));
        return cost;
    }
    void not_drawn(const BlockNote& n) override { notes.push_back({std::string(n.name), n.why, n.limit}); }
    void hold() override { holds.push_back(shapes.size()); }
    void fill(std::size_t place) override { filling = static_cast<int>(place); }
    void finish(std::span<const Layer> all) override {
        layers.assign(all.begin(), all.end());
        finished = true;
    }

    // The name of the layer a shape is drawn on, once finished.
    std::string layer_of(const Shape& s) const { return layers.at(static_cast<std::size_t>(s.style.layer)).name; }

    // A shape as one line: its kind, layer, colour (#rrggbb, or BYLAYER),
    // a wide path's width (w=...), then a path's operations (M, L, A, Z,
    // Q, C) each with its numbers, or the other kinds' numbers, each as
    // "%.9g" writes it; a hatch's boundary as a path's, then "solid" (with
    // "dense N" or "budget N" where a pattern fill passed the limit N) or
    // "lines" and its pattern's lines as a path's.
    std::string text(const Shape& s) const {
        static const char* const kKinds[] = {"path", "fill", "conic", "dot", "text", "hatch"};
        std::string out = kKinds[static_cast<int>(s.kind)];
        out += ' ' + layer_of(s) + ' ';
        char buf[32];
        if (s.style.colour == kByLayer) {
            out += "BYLAYER";
        } else {
            std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(s.style.colour));
            out += buf;
        }
        auto numbers = [&](const double* n, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                std::snprintf(buf, sizeof buf, " %.9g", n[i] == 0.0 ? 0.0 : n[i]);
                out += buf;
            }
        };
        if (s.kind != Shape::Kind::path && s.kind != Shape::Kind::fill && s.kind != Shape::Kind::hatch) {
            numbers(s.num.data(), s.num.size());
            if (s.kind == Shape::Kind::text) out += " \"" + s.lines + '"';
            return out;
        }
        if (s.width != 0.0) {
            std::snprintf(buf, sizeof buf, " w=%.9g", s.width);
            out += buf;
        }
        auto path = [&](const std::vector<Op>& ops, const std::vector<double>& num) {
            const double* n = num.data();
            for (Op op : ops) {
                out += ' ';
                out += "MLAZQC"[static_cast<int>(op)];
                std::size_t count = kOpNumbers[static_cast<int>(op)];
                numbers(n, count);
                n += count;
            }
        };
        path(s.ops, s.num);
        if (s.kind == Shape::Kind::hatch) {
            out += s.solid ? " solid" : " lines";
            if (s.why != Solid::fill) out += (s.why == Solid::dense ? " dense " : " budget ") + std::to_string(s.limit);
            path(s.line_ops, s.line_num);
        }
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Shape& s : shapes) out.push_back(text(s));
        return out;
    }

private:
    int filling = -1;

    static void append(std::vector<Op>& ops, std::vector<double>& num, std::span<const Op> from, const double* n) {
        for (Op op : from) {
            ops.push_back(op);
            std::size_t count = kOpNumbers[static_cast<int>(op)];
            num.insert(num.end(), n, n + count);
            n += count;
        }
    }
    Shape& add(Shape::Kind kind, Style style, std::vector<double> num) {
        Shape s;
        s.kind = kind;
        s.style = style;
        s.place = filling;
        s.num = std::move(num);
        shapes.push_back(std::move(s));
        return shapes.back();
    }
};

}  // namespace dxf::picture
