// Everything the modern reading says on the error stream goes through here:
// the one line for a malformed drawing, the mends of a recovering reading
// and their count, and the messages of the command line and of files that
// cannot be opened, read or closed.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "groups/modern/reader.h"
#include "io/stream.h"
#include "reports/renderer.h"

namespace dxf::modern {

struct Diagnostics {
    Stream& err;

    // FILE:LINE: MESSAGE, or FILE: byte OFFSET: MESSAGE for a binary form.
    void malformed(std::string_view file, Form form, const Fault& f);
    // FILE:LINE: mended: WHAT, or FILE: byte OFFSET: mended: WHAT.
    std::string mended(std::string_view file, bool binary, long long pos, std::string_view what);
    // FILE: N mends, K records dropped
    void mend_summary(std::string_view file, long long mends, long long dropped);
    // dxf: FILE: the C library's words for errnum.
    void system(std::string_view file, int errnum);
    // dxf: TEXT
    void say(std::string_view text);
};

// The policy of --recover: every fault that a place can mend is mended,
// and each mend is listed on the error stream, in the order made, then a
// line that counts them. Mends made before a section was opened are held
// until one is: a file that holds no drawing lists none.
class Mends final : public FaultPolicy {
public:
    // Each mend is told to the run's renderer too (--json writes it).
    Mends(Diagnostics& diag, Renderer& out) : diag_(diag), out_(out) {}
    Action on_fault(const Fault&) override { return quiet_ ? Action::stop : Action::mend; }
    bool mends() const override { return true; }
    void list(long long pos, std::string_view what) override;
    void dropped() override { ++dropped_; }
    void hush(bool quiet) override { quiet_ = quiet; }
    void opened() override;
    void begin(std::string_view file, bool binary) override;
    int end(int status) override;

private:
    // A mend on the error stream and to the renderer.
    void tell(long long pos, std::string_view what);

    Diagnostics& diag_;
    Renderer& out_;
    std::string file_;
    bool binary_ = false, quiet_ = false, open_ = false;
    long long mends_ = 0, dropped_ = 0;
    std::vector<std::pair<long long, std::string>> held_;  // until a section is opened
};

}  // namespace dxf::modern
