// The dxf library: the modern reading of a DXF drawing (R12 to R2018, ASCII
// or binary, every group checked up to 0 EOF) for a C++ program. The
// reading hands the drawing's header, its entities and its fault to a
// Handler the program implements. Nothing here depends on how the reading
// keeps an entity inside.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The names are dxf::Entity, dxf::read and so on; they live in an inline
// namespace of their own so that they never meet a name of the reader's
// inside (it has an Entity and an Input of its own) in a program's link.
namespace dxf {
inline namespace v1 {

// The sections whose records a handler can get.
enum class Section { entities, blocks, tables };

// What a place in a drawing counts: lines in the ASCII form, bytes in the
// binary forms.
enum class Where { line, offset };

// The HEADER variables the reading keeps; a member is empty when the file
// lacks its variable.
struct Header {
    std::optional<std::string> version;   // $ACADVER: AC1009, AC1015, ...
    std::optional<std::string> codepage;  // $DWGCODEPAGE: ANSI_1252, ...
    std::optional<long long> units;       // $INSUNITS: 4 is millimetres
    std::optional<std::array<double, 3>> extmin, extmax;  // $EXTMIN, $EXTMAX
};

// An LWPOLYLINE vertex: its point and its bulge (42).
struct Vertex {
    double x = 0.0, y = 0.0, bulge = 0.0;
};

// One entity, or a record of a section asked for, as the reading holds it
// from its own groups and DXF's defaults. A view: valid only during the
// Handler::entity call that hands it over.
class Entity {
public:
    // Its name, the text of its code 0 group: LINE, LWPOLYLINE, LAYER, ...
    std::string_view kind() const;
    // The section it stands in.
    Section section() const;
    // The line (ASCII) or byte offset (binary) of its code 0 group.
    long long pos() const;
    // Whether pos() is a line or an offset.
    Where where() const;
    // Its handle (group 5) and layer (group 8), empty where it has none.
    std::string_view handle() const;
    std::string_view layer() const;

    // Whether its own groups gave the code: 1-79, or 210, 220 and 230 for
    // the extrusion direction. A value of a kind's default is not given.
    bool has(int code) const;
    // The value of a real code (10-59, 210, 220, 230); 0 for any other.
    // Where the groups left it out, DXF's default (0, or the kind's own).
    double real(int code) const;
    // The value of a 16-bit integer code (60-79); 0 for any other.
    int integer(int code) const;
    // The value of a string code (1-9) as the file's bytes, not decoded;
    // empty for any other.
    std::string_view text(int code) const;
    // The extrusion direction (210, 220, 230); 0 0 1 by default.
    std::array<double, 3> extrusion() const;
    // An LWPOLYLINE's vertices, in file order; none for other kinds.
    std::size_t vertex_count() const;
    Vertex vertex(std::size_t i) const;

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

private:
    friend class Reading;
    Entity(const void* record, Section section, Where where) : record_(record), section_(section), where_(where) {}
    const void* record_;
    Section section_;
    Where where_;
};

// What made a drawing malformed, and where; the reading stops there. Its
// message is valid during the Handler::fault call.
struct Fault {
    std::string_view message;  // as dxf -m writes it: "value of group 40 is not a real: '0,75'"
    long long pos = 0;         // a line or a byte offset, as where says
    Where where = Where::line;
};

// What a program implements to get a drawing's contents, in file order.
class Handler {
public:
    virtual ~Handler() = default;
    // The HEADER section's values, once that section has been read.
    virtual void header(const Header&) {}
    // Each entity of the ENTITIES sections, once it is whole, and each record
    // of a section wants() asks for.
    virtual void entity(const Entity&) {}
    // The fault of a malformed drawing, after the last entity before it.
    virtual void fault(const Fault&) {}
    // Whether the records of TABLES or BLOCKS are wanted too (entries such as
    // LAYER; BLOCK, its entities and ENDBLK), without their kinds' checks.
    virtual bool wants(Section s) const { return s == Section::entities; }
};

// Bytes the program supplies in place of a file.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to n bytes into buf: the count read, 0 at the end, -1 when
    // reading failed (any other count is taken as a failure too).
    virtual long long read(char* buf, std::size_t n) = 0;
};

// Where a drawing is read from: a file by its path (as given, no ".dxf"
// appended), standard input, or a ByteSource.
class Input {
public:
    // The file at path, opened for reading; a folder does not open.
    Input(const char* path) : path_(path) {}
    Input(std::string path) : path_(std::move(path)) {}
    // The program's bytes, which must outlive the reading.
    Input(ByteSource& bytes) : bytes_(&bytes) {}
    // Standard input, read as it comes: a pipe too, never rewound.
    static Input standard_input() {
        Input in("-");
        in.stdin_ = true;
        return in;
    }

private:
    friend class Reading;
    std::string path_;
    ByteSource* bytes_ = nullptr;
    bool stdin_ = false;
};

// How a reading ended.
struct Result {
    // 0 read to its end, 2 malformed (Handler::fault told where), 1 the
    // drawing could not be opened or read.
    int status = 0;
    // With status 1 the system's words for it ("No such file or
    // directory"); with 2 the fault's message; else empty.
    std::string message;
};

// Reads one drawing into the handler, with the checks of dxf -m. Throws
// std::bad_alloc when memory runs out, and what the handler throws.
Result read(const Input& input, Handler& handler);

}  // namespace v1
}  // namespace dxf
