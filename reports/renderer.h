// What the modern reading hands to a renderer: the drawing's header values,
// its comments as they are read, and each entity once it is whole. The text
// report, the JSON writer and the SVG writer are renderers, fed the same
// way; none of them reads the file.
#pragma once

#include <string_view>

#include "entities/modern/record.h"

namespace dxf::modern {

// The sections whose records a renderer can ask for.
enum class Section : std::uint8_t { tables, blocks, entities };

struct DrawingInfo {
    std::string_view file;  // the name as opened, "-" for standard input
    Form form = Form::ascii;
    bool several = false;   // one of several drawings of the run
    // The drawing's strings to UTF-8: the drawing's one decoder, reset from
    // its HEADER before header() is called, for renderers that decode.
    TextDecoder* decoder = nullptr;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // A new drawing starts: state kept from entity to entity starts afresh.
    virtual void begin_drawing(const DrawingInfo& info) = 0;
    // The HEADER section has been read (never called without one).
    virtual void header(const Header&) {}
    virtual void comment(std::string_view text) = 0;
    // Whether the records of the TABLES or BLOCKS section are wanted too;
    // those of ENTITIES always are.
    virtual bool wants(Section s) const { return s == Section::entities; }
    // The lists the renderer reads, of those that only some read; asked
    // once per run.
    virtual Held holds() const { return {}; }
    // An entity of an ENTITIES section, or a record of a section asked for
    // (a table entry such as LAYER; BLOCK, its entities and ENDBLK).
    virtual void entity(Section s, const Record& e) = 0;
    // A section whose records the renderer got has ended (its ENDSEC).
    virtual void end_section(Section) {}
    // A mend of a recovering reading, where it was made (a line, or a byte
    // offset in binary), in the words of its line on the error stream.
    virtual void mend(long long, std::string_view) {}
    // The fault that made the drawing malformed, in the words of its error
    // line: told before end_drawing().
    virtual void fault(long long, std::string_view) {}
    // The drawing has ended: status 0 when it was read to its end, else the
    // drawing's status (2 malformed, 1 a read failed).
    virtual void end_drawing(int) {}
};

}  // namespace dxf::modern
