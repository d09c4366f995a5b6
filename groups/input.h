// The input file as the group readers see it: read in large blocks, and for
// the ASCII form put through the text-mode translation of the systems DXF
// came from: every carriage return removed, the first Ctrl-Z ending the input.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "io/bytes.h"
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
    // The lead bytes, already read from src and translated, are served
    // first; `ended` says that the translation ended the input inside them.
    // `offset` is the position in the file of the first byte served.
    void start(Source* src, bool text, std::string_view lead = {}, bool ended = false, long long offset = 0);

    // Reads the first bytes of src, through the translation when text is
    // set, until n bytes are in dst, the input ends, or (text) a Ctrl-Z ends
    // it; the count stored. Exactly as many raw bytes are taken from src as
    // the n bytes need, so the lead never has to be read again: handed to
    // start(), it makes the input whole without a seek, which a pipe could
    // not do. A read error ends the lead, and sets *failed.
    static std::size_t read_lead(Source& src, bool text, char* dst, std::size_t n, bool& ended,
                                 bool* failed = nullptr);

    // The bytes available now are [cur, end); refill() replaces them with the
    // next ones and returns false when the input has ended. A read error
    // counts as the end of the input. *end is always a line feed that is not
    // part of the input, so a scan for a line's end needs no bounds test,
    // and the 8 bytes from any position up to end may be loaded at once.
    const char* cur = nullptr;
    const char* end = nullptr;
    bool refill();

    // Appends the bytes up to the next line feed, which is taken too, to
    // out, from as many blocks as they span; false when no byte was left.
    bool append_line(std::string& out);

    // The position in the file of p, a byte of the current block or its
    // end; exact for untranslated input.
    long long offset(const char* p) const { return base_ + (p - buf_.get()); }

    // True once a read of the source failed.
    bool failed() const { return failed_; }

    // Where a keep's `to` is set, the bytes of the block from its `from` on
    // are added to *to before refill() replaces them, and `from` moves to
    // the new block: a reader that writes back or searches again what it
    // read holds its bytes so, whatever blocks they span. Met once per
    // block. One for the output that writes the groups back, one for the
    // search of a recovering reading.
    struct Keep {
        Bytes* to = nullptr;
        const char* from = nullptr;
    };
    Keep keep, keep_record;

private:
    std::unique_ptr<char[]> buf_;
    Source* src_ = nullptr;
    bool text_ = false;
    bool ended_ = false;
    bool failed_ = false;
    long long base_ = 0;  // file position of the block's first byte
};

// The n bytes (1, 2, 4 or 8) at p, little-endian: one load, turned round
// on a big-endian host.
template <int n>
[[gnu::always_inline]] inline std::uint64_t load_le(const char* p) {
    using Word = std::conditional_t<n == 8, std::uint64_t,
                                    std::conditional_t<n == 4, std::uint32_t,
                                                       std::conditional_t<n == 2, std::uint16_t, std::uint8_t>>>;
    Word w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big && n > 1) w = __builtin_bswap64(w) >> (64 - 8 * n);
    return w;
}

// n bytes (1, 2, 4 or 8) of the input, little-endian, into u; false when
// the input ends first.
template <int n>
[[gnu::always_inline]] inline bool get_le(Input& in, std::uint64_t& u) {
    if (in.end - in.cur >= n) [[likely]] {
        u = load_le<n>(in.cur);
        in.cur += n;
        return true;
    }
    u = 0;
    for (int i = 0; i < n; ++i) {
        if (in.cur == in.end && !in.refill()) return false;
        u |= std::uint64_t{static_cast<unsigned char>(*in.cur++)} << (8 * i);
    }
    return true;
}

}  // namespace dxf
