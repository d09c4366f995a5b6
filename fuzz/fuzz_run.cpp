// Fuzz target: whole runs over a drawing in memory, ASCII or binary as its
// first bytes decide, through the same code as the command line: once as
// the classic report, once in the modern mode; both output streams go to a
// sink that only counts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dxf/run.h"

namespace {

class CountingSink final : public dxf::Sink {
public:
    bool write(const char*, std::size_t n) override {
        bytes += n;
        return true;
    }
    std::size_t bytes = 0;
};

void run(std::string_view bytes, int argc, const char* const* argv) {
    dxf::MemoryOpener opener(bytes);
    CountingSink out, err;
    dxf::Console con(out, err);
    dxf::run(argc, argv, opener, con);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const char* classic[] = {"dxf", "in"};
    run(bytes, 2, classic);
    const char* modern[] = {"dxf", "-m", "in"};
    run(bytes, 3, modern);
    return 0;
}
