// The entity model of the modern reading: what one entity holds, from its
// own groups and DXF's defaults alone, never from the entity before it.
// The collector fills it group by group; the renderers only read it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "entities/mesh.h"
#include "entities/modern/kinds.h"
#include "groups/codes.h"
#include "groups/modern/reader.h"
#include "io/encoding.h"

namespace dxf::modern {

// The values of codes 1-79 and of the extrusion direction (210, 220, 230)
// are kept; every other group is read, checked and dropped.
static_assert(all_of_class(kModernRanges, 1, 9, ValueClass::string));
static_assert(all_of_class(kModernRanges, 10, 59, ValueClass::real));
static_assert(all_of_class(kModernRanges, 60, 79, ValueClass::int16));
static_assert(kModernCodes.of(210) == ValueClass::real && kModernCodes.of(230) == ValueClass::real);

// Storage that grows by realloc. A large block is moved by remapping its
// pages, not by copying them, and the room past what was written is never
// touched: what one entity holds costs its size, not twice that while it
// grows. Throws std::bad_alloc, as new does, when memory runs out.
inline void* grown(void* block, std::size_t bytes) {
    void* p = std::realloc(block, bytes);
    if (!p) throw std::bad_alloc();
    return p;
}

// A string value kept whole, whose storage is reused from entity to entity:
// short ones fit the slot itself, and a longer one grows it in place.
class Text {
public:
    Text() = default;
    ~Text() { std::free(big_); }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    void assign(std::string_view s) {
        if (s.size() > cap_) grow(s.size());
        if (!s.empty()) std::memcpy(data_, s.data(), s.size());
        len_ = s.size();
    }
    // The same for a group's text, behind which kTextPad bytes can be read:
    // a short one is copied as one block.
    void assign_group(std::string_view s) {
        if (s.size() <= kTextPad) {
            std::memcpy(data_, s.data(), kTextPad);
            len_ = s.size();
            return;
        }
        assign(s);
    }
    void append(std::string_view s) {
        if (len_ + s.size() > cap_) grow(len_ + s.size());
        if (!s.empty()) std::memcpy(data_ + len_, s.data(), s.size());
        len_ += s.size();
    }
    void clear() { len_ = 0; }
    std::string_view view() const { return {data_, len_}; }
    // The first 8 bytes of the storage, which always has them.
    std::uint64_t head() const {
        std::uint64_t w;
        std::memcpy(&w, data_, sizeof w);
        return w;
    }
    operator std::string_view() const { return view(); }
    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }

private:
    // Out of the loops that keep values: few strings ever grow.
    [[gnu::noinline]] void grow(std::size_t n) {
        std::size_t cap = cap_ * 2 > n ? cap_ * 2 : n;
        bool first = !big_;
        big_ = static_cast<char*>(grown(big_, cap));
        if (first) std::memcpy(big_, small_, len_);
        data_ = big_;
        cap_ = cap;
    }
    char small_[32] = {};
    char* big_ = nullptr;
    char* data_ = small_;
    std::size_t len_ = 0, cap_ = sizeof small_;
};

// A list of plain values that one entity holds, such as its vertices, whose
// storage is reused from entity to entity and grows as a Text does.
template <typename T>
class List {
    static_assert(std::is_trivially_copyable_v<T>, "a List moves its values as bytes");

public:
    List() = default;
    ~List() { std::free(data_); }
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    void push_back(const T& v) {
        if (len_ == cap_) grow();
        data_[len_++] = v;
    }
    T& back() { return data_[len_ - 1]; }
    const T& back() const { return data_[len_ - 1]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + len_; }
    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }
    void clear() { len_ = 0; }

private:
    [[gnu::noinline]] void grow() {
        std::size_t cap = cap_ ? cap_ * 2 : 16;
        data_ = static_cast<T*>(grown(data_, cap * sizeof(T)));
        cap_ = cap;
    }
    T* data_ = nullptr;
    std::size_t len_ = 0, cap_ = 0;
};

// kind_key of a kept name, in a few instructions.
inline std::uint64_t kind_key(const Text& t) {
    std::size_t n = t.size() < 7 ? t.size() : 7;
    std::uint64_t mask = (std::uint64_t{1} << (8 * n)) - 1;
    return (t.head() & mask) | std::uint64_t{t.size() & 0xff} << 56;
}

struct Point {
    double x = 0.0, y = 0.0, z = 0.0;
};

// An LWPOLYLINE vertex as the outputs use it: its widths (40, 41) and its
// identifier (91) are checked where they stand, and not kept.
struct Vertex {
    double x = 0.0, y = 0.0, bulge = 0.0;
};

// An LWPOLYLINE vertex's widths (40, 41), held where an output prints them.
struct Widths {
    double start = 0.0, end = 0.0;
};

// A HATCH: its boundary paths (from its 91 on, each opened by a 92), its
// pattern's lines (from its 78 on, each opened by a 53) and the first
// colour of its gradient (from its 450 on). The codes of these parts mean
// other things in each of them, so they have lists of their own and never
// land in the record's slots: the 10 of a path's vertex leaves the hatch's
// elevation point as it was.
struct HatchPath {
    std::int32_t flags = 0;  // 92: 2 a polyline of vertices, else edges
    bool closed = false;     // 73 of a polyline
    // Its vertices in Hatch::vertices, or its edges in Hatch::edges.
    std::uint32_t first = 0, count = 0;
};

// An edge of a path, by its type (72): 1 a line from (10, 20) to (11, 21);
// 2 a circular arc about (10, 20) of radius 40 from angle 50 to 51; 3 an
// elliptic arc about (10, 20), its major axis's end at (11, 21) from the
// centre, 40 its minor to major ratio, 50 to 51; 4 a spline.
struct HatchEdge {
    std::int32_t type = 0;
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    double radius = 0.0;  // 40: also an ellipse's ratio
    double start = 0.0, end = 0.0;
    bool ccw = true;  // 73 of an arc
    // A spline: degree (94), rational (73), periodic (74), its knots (40),
    // control points (10, 20), weights (42), fit points (11, 21) as spans
    // of the hatch's lists, and its end tangents (12, 22; 13, 23) where given.
    std::int32_t degree = 0;
    bool rational = false, periodic = false;
    bool has_start_tangent = false, has_end_tangent = false;
    std::uint32_t knot0 = 0, knots = 0, point0 = 0, points = 0, weight0 = 0, weights = 0, fit0 = 0, fits = 0;
    double tangents[4] = {};
};

struct XY {
    double x = 0.0, y = 0.0;
};

// A line of a hatch pattern: its angle (53), base point (43, 44), offset
// to the next line (45, 46) and its dashes (49) in Hatch::dashes.
struct PatternLine {
    double angle = 0.0, base[2] = {}, offset[2] = {};
    std::uint32_t dash0 = 0, dashes = 0;
};

struct Hatch {
    List<HatchPath> paths;
    List<Vertex> vertices;
    List<HatchEdge> edges;
    List<double> knots, weights;
    List<XY> control_points, fit_points;
    List<PatternLine> pattern;
    List<double> dashes;
    bool gradient = false;  // 450 is 1
    bool has_gradient_rgb = false, has_gradient_aci = false;
    std::int32_t gradient_rgb = 0;  // the first 421 of the gradient
    std::int16_t gradient_aci = 0;  // its first 63
    void clear() {
        paths.clear(), vertices.clear(), edges.clear(), knots.clear(), weights.clear();
        control_points.clear(), fit_points.clear(), pattern.clear(), dashes.clear();
        gradient = has_gradient_rgb = has_gradient_aci = false;
    }
};

// The HEADER variables the reading keeps, where the file has them.
struct Header {
    bool has_acadver = false, has_insunits = false, has_codepage = false, has_extmin = false,
         has_extmax = false;
    std::string acadver;   // $ACADVER, group 1: AC1009, AC1015, ...
    long long insunits = 0;  // $INSUNITS, group 70
    std::string codepage;  // $DWGCODEPAGE, group 3: ANSI_1252, ...
    double extmin[3] = {}, extmax[3] = {};  // $EXTMIN, $EXTMAX, groups 10, 20, 30
    // The size of dimension arrowheads and the scale of dimensions
    // ($DIMASZ, $DIMSCALE, group 40), where given.
    bool has_dimasz = false, has_dimscale = false;
    double dimasz = 0.0, dimscale = 0.0;
};

// How a POLYLINE is drawn and reported, by its flags (70).
enum class PolylineForm : std::uint8_t {
    plane,     // a 2D polyline, in its own coordinate system, with bulges
    space,     // a 3D polyline (8)
    mesh,      // a polygon mesh of M x N vertices (16)
    polyface,  // a polyface mesh (64 without 16): vertices, then faces that name them
};

// What a VERTEX is in the drawing's polylines.
enum class VertexRole : std::uint8_t {
    plain,
    mesh,      // numbered [m,n] in a polygon mesh
    polyface,  // a vertex of a polyface mesh
    face,      // a face record of a polyface mesh (128 without 64)
};

// A record's place in the drawing's sequences, settled by the collector
// once the record is whole: renderers read it and keep no sequence state.
struct Sequence {
    // opens a sequence (a POLYLINE; an INSERT whose 66 says ATTRIBs
    // follow), belongs to the open one (VERTEX, ATTRIB), ends it (SEQEND),
    // or stands alone (every other record, and these outside their sequence).
    Role step = Role::alone;
    // The sequence open before this record ends before it: it is no
    // record of that sequence. A sequence also ends with its section and
    // with a drawing read to its end.
    bool ends_open = false;
    PolylineForm form = PolylineForm::plane;  // a POLYLINE's, and its VERTEX entities'
    VertexRole vertex = VertexRole::plain;
    // The [m,n] of a mesh vertex. The drawing's mesh state is the classic
    // report's, kept on purpose: it lasts from a mesh POLYLINE to a SEQEND,
    // so the vertices of a plain POLYLINE that follows a mesh without its
    // SEQEND are numbered too; a polyface's never are.
    std::int16_t m = 0, n = 0;
    // SEQEND: a POLYLINE had not ended before it.
    bool in_polyline = false;
};

struct Record {
    Text kind;              // the name, as the file has it
    std::uint64_t key = 0;  // kind_key(kind)
    Kind type = Kind::other;
    long long pos = 0;      // the line or offset of its code 0 group

    Text text[10];                 // codes 1-9
    double real[60] = {};          // codes 10-59
    std::int16_t integer[80] = {};  // codes 60-79
    double extrusion[3] = {0.0, 0.0, 1.0};
    // A bit for each code 0-79 the entity's groups gave, 80 for the
    // extrusion direction; `defaulted` for the slots its kind's defaults
    // set. The next entity resets exactly the slots of the two.
    std::uint64_t present[2] = {};
    std::uint64_t defaulted[2] = {};

    List<Vertex> vertices;  // LWPOLYLINE
    List<Widths> widths;    // of each of them, where held
    // SPLINE: its control points (10, 20, 30) and fit points (11, 21, 31),
    // each opened by its X; kept only for a run whose output draws them.
    List<Point> control_points, fit_points;
    // Its knots (40) and weights (41), in order, held with its points.
    List<double> knots, weights;
    // LEADER: its vertices (10, 20, 30), each opened by its X.
    List<Point> leader_vertices;
    // HATCH: kept only for a run whose output reads them.
    Hatch hatch;
    // MTEXT: its text is the 3 chunks, in order, then the 1; the chunks are
    // gathered in text[3].

    Sequence seq;
    // Groups beyond 79 that every entity may have, kept where given.
    std::int32_t true_color_ = 0;  // 420
    std::int16_t lineweight_ = 0;  // 370
    bool has_true_color = false, has_lineweight = false;

    // The values every entity has, with DXF's defaults where the file
    // states none. Strings are the file's bytes, empty where absent.
    std::string_view handle() const { return text[5]; }      // 5
    std::string_view layer() const { return text[8]; }       // 8
    std::string_view linetype() const { return text[6]; }    // 6
    // 62: 1-255 a colour of the standard table, 0 BYBLOCK, 256 BYLAYER
    // (also where absent); negative on a layer that is off.
    int color() const { return has(62) ? integer[62] : 256; }
    // 420 as the file has it, where has_true_color: 0xRRGGBB in its low
    // 24 bits.
    std::int32_t true_color() const { return true_color_; }
    // 370, hundredths of a millimetre; -1 BYLAYER (also where absent),
    // -2 BYBLOCK, -3 the default.
    int lineweight() const { return has_lineweight ? lineweight_ : -1; }
    double ltscale() const { return has(48) ? real[48] : 1.0; }  // 48
    bool invisible() const { return integer[60] == 1; }           // 60
    bool paperspace() const { return integer[67] == 1; }          // 67
    double thickness() const { return real[39]; }                 // 39

    bool has(int code) const { return present[code >> 6] >> (code & 63) & 1; }
    void mark(int code) { present[code >> 6] |= std::uint64_t{1} << (code & 63); }
    void mark_default(int code) { defaulted[code >> 6] |= std::uint64_t{1} << (code & 63); }
};

// The lists that a run's output reads, of those that only some outputs
// read: the collector holds no other, so that no output pays for a list it
// never uses. Chosen once per run, from its renderer.
struct Held {
    bool spline_points = true;
    bool leader_vertices = true;
    bool lwpolyline_widths = true;
    bool hatch = true;
};

// Collects the records of a section (the entities of ENTITIES), group by
// group.
struct Collector {
    Record rec;
    bool open = false;  // an entity is being collected

    // The LWPOLYLINE vertex count (90), where it has one.
    bool has_count = false;
    long long count = 0;
    long long count_pos = 0;

    // Default widths of the last POLYLINE, handed to the VERTEX entities
    // that follow it.
    double plsw = 0.0, plew = 0.0;

    // The drawing's sequences: the one open (polyline or insert; alone
    // when none) and the form of its POLYLINE, and the mesh state, which
    // lasts from section to section.
    // The drawing's strings as UTF-8, by its version and code page: one
    // decoder for the drawing, reset from its HEADER, for every renderer.
    TextDecoder decoder;

    Role open_sequence = Role::alone;
    PolylineForm form = PolylineForm::plane;
    Mesh mesh;
    bool polyface = false;  // from a polyface POLYLINE to its SEQEND or the next POLYLINE

    // Where the groups of a HATCH are: before its paths, in them, after
    // them, in its pattern's lines, its seed points or its gradient.
    enum class HatchPart : std::uint8_t { head, paths, tail, pattern, seeds, gradient };
    HatchPart hatch_part = HatchPart::head;

    // Outside the ENTITIES sections records are collected for renderers
    // that draw blocks, but checked against the code table and the
    // structure alone: a kind's own rules then never fail.
    bool lenient = false;

    struct Rule;
    const Rule* rule = nullptr;
    // The kinds' rules as this run collects them: without the lists that
    // its output does not read (a kind without its rule keeps its last
    // group of a code as any kind does). Chosen once per run by hold().
    const Rule* rules[8] = {};
    bool rules_chosen = false;  // else a drawing starts with every rule
};

// Tells the collector, once per run, which lists to hold.
void hold(Collector& c, Held held);

// A drawing starts: its sequences and mesh state start afresh, and its
// strings decode as a drawing without a HEADER's do.
void start_drawing(Collector& c);
// The HEADER has been read: the drawing's strings decode by its version and
// code page from here on.
void read_header(Collector& c, const Header& h);
// The drawing has ended: what its decoder holds is let go.
void end_drawing(Collector& c);
// A section starts; its records are checked by their kinds' rules unless
// lenient. A sequence does not run on into it.
void start_section(Collector& c, bool lenient);

// Starts a new entity at its code 0 group.
void begin(Collector& c, const Group& g);
// The groups every kind keeps: codes 1-79, the extrusion direction, the
// lineweight and the true colour.
[[gnu::always_inline]] inline void keep(Record& e, const Group& g) {
    int code = g.code;
    if (code < 80) {
        if (code >= 60)
            e.integer[code] = static_cast<std::int16_t>(g.integer);
        else if (code >= 10)
            e.real[code] = g.real;
        else if (code >= 1)
            e.text[code].assign_group(g.text);
        else
            return;
        e.mark(code);
    } else if (code >= 210 && code <= 420) {
        switch (code) {
        case 210:
        case 220:
        case 230:
            e.extrusion[code / 10 - 21] = g.real;
            e.mark(80);
            break;
        case 370:
            e.lineweight_ = static_cast<std::int16_t>(g.integer);
            e.has_lineweight = true;
            break;
        case 420:
            e.true_color_ = static_cast<std::int32_t>(g.integer);
            e.has_true_color = true;
            break;
        default: break;
        }
    }
}

bool add_by_rule(Collector& c, const Group& g, Fault& f);

// Adds a group of the entity; false when it is malformed there (f set).
[[gnu::always_inline]] inline bool add(Collector& c, const Group& g, Fault& f) {
    if (c.rule) [[unlikely]]
        return add_by_rule(c, g, f);
    keep(c.rec, g);
    return true;
}
// Ends the entity: its last group has been read; false when it proves
// malformed (f set).
bool finish(Collector& c, Fault& f);
// Gives an entity that finish() found malformed, and a mend keeps, its
// place in the drawing's sequences, as finish() does for one that is not.
void settle(Collector& c);

}  // namespace dxf::modern
