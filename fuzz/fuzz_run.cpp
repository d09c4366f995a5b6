// Fuzz target: a whole run over a drawing in memory, ASCII or binary as its
// first bytes decide, through the same code as the command line; both
// output streams go to a sink that only counts.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dxf::MemoryOpener opener(std::string_view(reinterpret_cast<const char*>(data), size));
    CountingSink out, err;
    dxf::Console con(out, err);
    const char* argv[] = {"dxf", "in"};
    dxf::run(2, argv, opener, con);
    return 0;
}
