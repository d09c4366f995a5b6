// The input file as the group readers see it: read in large blocks, and for
// the ASCII form put through the text-mode translation of the systems DXF
// came from: every carriage return removed, the first Ctrl-Z ending the input.
#pragma once

#include <cstddef>
#include <memory>

#include "io/source.h"

namespace dxf {

class Input {
public:
    static constexpr std::size_t kBlock = 256 * 1024;

    Input() : buf_(new char[kBlock]) {}

    // Starts reading src from its current position, translated or not.
    void start(Source* src, bool text);

    // Back to the first byte, as rewinding a text stream does.
    void rewind();

    // The bytes available now are [cur, end); refill() replaces them with the
    // next ones and returns false when the input has ended. A read error
    // counts as the end of the input.
    const char* cur = nullptr;
    const char* end = nullptr;
    bool refill();

    // Copies up to n bytes; the count copied.
    std::size_t read(char* dst, std::size_t n);

private:
    std::unique_ptr<char[]> buf_;
    Source* src_ = nullptr;
    bool text_ = false;
    bool ended_ = false;
    int blocks_ = 0;  // blocks read since the last start
};

}  // namespace dxf
