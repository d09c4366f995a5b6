// The group reader: hands the file to the rest of the tool one group at a
// time, from the ASCII or the binary form, with one contract for both.
//
// ingroup() returns 1 when a whole group was read and is current; 0 with
// errored unchanged when the input ended before the next group began; 0 with
// errored set when the group is malformed. It prints nothing of its own:
// the callers decide whether to report with dxferr().
#pragma once

#include <string>
#include <string_view>

#include "groups/classic/group.h"
#include "groups/input.h"
#include "io/stream.h"

namespace dxf {

struct Reader {
    explicit Reader(Stream& error_stream) : err(error_stream) {}

    Input in;
    Group g;
    bool errored = false;
    bool binary = false;
    Stream& err;

    // The text of the last ASCII line read; a comment's group dump shows it.
    // It points into the input block, or into spill or keep.
    std::string_view last;
    // A line that spans two blocks is gathered here.
    std::string spill;
    // Holds `last` while the block it points into is replaced.
    std::string keep;
};

int ingroup_ascii(Reader& r);
int ingroup_binary(Reader& r);

inline int ingroup(Reader& r) { return r.binary ? ingroup_binary(r) : ingroup_ascii(r); }

// The ASCII line reader: reads the next line into r.last, its text up to
// its line feed or its first NUL byte, whichever comes first; false at the
// end of the input, with r.last as it was.
bool getline(Reader& r);

// The binary readers beneath ingroup.
bool gettype(Reader& r, std::int16_t& type);
bool getstring(Reader& r);
bool getshort(Reader& r, std::int16_t& v);
bool getreal(Reader& r, double& v);

// Marks the run as failed and writes the error banner and the group dump.
void dxferr(Reader& r);
void dumpgroup(Reader& r);

}  // namespace dxf
