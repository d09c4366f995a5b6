// Everything the modern reading says on the error stream goes through here:
// the one line for a malformed drawing, and the messages of the command
// line and of files that cannot be opened, read or closed.
#pragma once

#include <string>
#include <string_view>

#include "groups/modern/reader.h"
#include "io/stream.h"

namespace dxf::modern {

struct Diagnostics {
    Stream& err;

    // FILE:LINE: MESSAGE, or FILE: byte OFFSET: MESSAGE for a binary form.
    void malformed(std::string_view file, Form form, const Fault& f);
    // dxf: FILE: the C library's words for errnum.
    void system(std::string_view file, int errnum);
    // dxf: TEXT
    void say(std::string_view text);
};

}  // namespace dxf::modern
