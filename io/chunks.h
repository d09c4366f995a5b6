// Text that grows in chunks, for output held until its end (the body of
// the SVG picture): nothing is copied when it grows, a small text costs
// little, a mark taken before a piece lets it be taken back, and it can be
// written out in consecutive spans, each written or passed over.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "io/stream.h"

namespace dxf {

class Chunks {
public:
    // Room for n bytes at the returned pointer; finish with commit(). The
    // room is counted by hand at every caller: a debug build checks that
    // commit() stays within it.
    char* room(std::size_t n) {
        if (chunks_.empty() || chunks_.back().cap - chunks_.back().len < n) grow(n);
        Chunk& c = chunks_.back();
#ifndef NDEBUG
        room_end_ = c.data.get() + c.len + n;
#endif
        return c.data.get() + c.len;
    }
    void commit(char* end) {
        Chunk& c = chunks_.back();
        assert(end >= c.data.get() + c.len && end <= room_end_);
        auto len = static_cast<std::size_t>(end - c.data.get());
        size_ += len - c.len;
        c.len = len;
    }
    void append(std::string_view s) {
        while (!s.empty()) {
            std::size_t n = s.size() < kMax ? s.size() : kMax;
            char* p = room(n);
            std::memcpy(p, s.data(), n);
            commit(p + n);
            s.remove_prefix(n);
        }
    }
    // A place in the text, from which spans are written in order.
    struct Place {
        std::size_t chunk = 0, offset = 0;
    };
    // The n bytes from `at`, written to out, or passed over where out is
    // null; `at` then stands past them.
    void write_span(Stream* out, Place& at, std::size_t n) const {
        while (n > 0) {
            const Chunk& c = chunks_[at.chunk];
            if (at.offset == c.len) {
                ++at.chunk;
                at.offset = 0;
                continue;
            }
            std::size_t k = c.len - at.offset < n ? c.len - at.offset : n;
            if (out) out->write(c.data.get() + at.offset, k);
            at.offset += k;
            n -= k;
        }
    }
    bool empty() const { return size_ == 0; }
    // The bytes held.
    std::size_t size() const { return size_; }

    // A place to come back to, dropping what was added after it.
    struct Mark {
        std::size_t chunks = 0, len = 0, size = 0;
    };
    Mark mark() const { return {chunks_.size(), chunks_.empty() ? 0 : chunks_.back().len, size_}; }
    void rewind(const Mark& m) {
        chunks_.resize(m.chunks);
        if (!chunks_.empty()) chunks_.back().len = m.len;
        size_ = m.size;
    }

private:
    static constexpr std::size_t kMin = 256, kMax = std::size_t{1} << 20;
    struct Chunk {
        std::unique_ptr<char[]> data;
        std::size_t len = 0, cap = 0;
    };
    void grow(std::size_t n) {
        std::size_t cap = chunks_.empty() ? kMin : chunks_.back().cap * 2;
        if (cap > kMax) cap = kMax;
        if (cap < n) cap = n;
        chunks_.push_back(Chunk{std::unique_ptr<char[]>(new char[cap]), 0, cap});
    }
    std::vector<Chunk> chunks_;
    std::size_t size_ = 0;
#ifndef NDEBUG
    const char* room_end_ = nullptr;
#endif
};

}  // namespace dxf
