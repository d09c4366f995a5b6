// The messages of the modern reading.
#include "driver/diagnostics.h"

#include <cstring>

namespace dxf::modern {

void Diagnostics::malformed(std::string_view file, Form form, const Fault& f) {
    std::string line(file);
    line += form == Form::ascii ? ":" : ": byte ";
    line += std::to_string(f.pos);
    line += ": ";
    line += message(f);
    line += '\n';
    err.write(line);
}

// Returns the line instead of writing it, unlike its neighbours; Mends::tell sends it to the
// stream.
std::string Diagnostics::mended(std::string_view file, bool binary, long long pos, std::string_view what) {
    std::string line(file);
    line += binary ? ": byte " : ":";
    line += std::to_string(pos);
    line += ": mended: ";
    line += what;
    line += '\n';
    return line;
}

// Each count picks its own ending, and zero takes the plural: 1 and 0 give "1 mend, 0 records
// dropped".
void Diagnostics::mend_summary(std::string_view file, long long mends, long long dropped) {
    std::string line(file);
    line += ": " + std::to_string(mends) + (mends == 1 ? " mend, " : " mends, ");
    line += std::to_string(dropped) + (dropped == 1 ? " record dropped\n" : " records dropped\n");
    err.write(line);
}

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

// Resets everything kept per file, so mends still held from a file that never opened a section are
// not told under the next name.
void Mends::begin(std::string_view file, bool binary) {
    file_.assign(file);
    binary_ = binary;
    quiet_ = open_ = false;
    mends_ = dropped_ = 0;
    held_.clear();
}

// Counts held mends too, and copies their text, since the view may not outlive the call.
void Mends::list(long long pos, std::string_view what) {
    ++mends_;
    if (open_)
        tell(pos, what);
    else
        held_.emplace_back(pos, what);
}

void Mends::tell(long long pos, std::string_view what) {
    diag_.err.write(diag_.mended(file_, binary_, pos, what));
    out_.mend(pos, what);
}

// Only the first call has an effect. Held mends go through tell, not list, which would count them
// twice.
void Mends::opened() {
    if (open_) return;
    open_ = true;
    for (const auto& [pos, what] : held_) tell(pos, what);
    held_.clear();
}

// With mends made, status 0 becomes 3, while 1 stays 1 but still gets the summary.
int Mends::end(int status) {
    // A file without a drawing is told as without --recover.
    if (status == 2 || !open_) return status;
    if (mends_ == 0) return status;
    diag_.mend_summary(file_, mends_, dropped_);
    return status == 0 ? 3 : status;
}

}  // namespace dxf::modern
