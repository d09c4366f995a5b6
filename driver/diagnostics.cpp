// The messages of the modern reading.
#include "driver/diagnostics.h"

#include <cstring>

namespace dxf::modern {

// For position 12 in a.dxf, the ASCII form gives "a.dxf:12: " before the message, any other form
// "a.dxf: byte 12: ".
void Diagnostics::malformed(std::string_view file, Form form, const Fault& f) {
    std::string line(file);
    line += form == Form::ascii ? ":" : ": byte ";
    line += std::to_string(f.pos);
    line += ": ";
    line += message(f);
    line += '\n';
    err.write(line);
}

// The error number is passed in, so a later change of errno cannot alter the message.
void Diagnostics::system(std::string_view file, int errnum) {
    std::string line = "dxf: ";
    line += file;
    line += ": ";
    line += std::strerror(errnum);
    line += '\n';
    err.write(line);
}

void Diagnostics::say(std::string_view text) {
    std::string line = "dxf: ";
    line += text;
    line += '\n';
    err.write(line);
}

}  // namespace dxf::modern
