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
    static constexpr std::size_t kBlock = 64 * 1024;

    // Room past the block for the sentinel and for word-sized loads that
    // start at or before it.
    static constexpr std::size_t kSlack = 32;

    Input() : buf_(new char[kBlock + kSlack]()) {}

    // Starts reading src from its current position, translated or not.
    void start(Source* src, bool text);

    // Back to the first byte, as rewinding a text stream does.
    void rewind();

    // The bytes available now are [cur, end); refill() replaces them with the
    // next ones and returns false when the input has ended. A read error
    // counts as the end of the input. *end is always a line feed that is not
    // part of the input, so a scan for a line's end needs no bounds test,
    // and the 8 bytes from any position up to end may be loaded at once.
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
