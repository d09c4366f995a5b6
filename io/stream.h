// Buffered output: standard output and the error stream each get a Stream
// over a Sink. The two streams are peers: before one takes bytes, the other
// hands its pending bytes on, so that with both sent to one place the texts
// keep the order of the run. A stream remembers a failed write.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace dxf {

class Sink {
public:
    virtual ~Sink() = default;
    // Writes all n bytes; false when that failed.
    virtual bool write(const char* p, std::size_t n) = 0;
};

// A file descriptor; short writes are retried, EINTR too.
class FdSink final : public Sink {
public:
    explicit FdSink(int fd) : fd_(fd) {}
    bool write(const char* p, std::size_t n) override;

private:
    int fd_;
};

class StringSink final : public Sink {
public:
    bool write(const char* p, std::size_t n) override {
        data.append(p, n);
        return true;
    }
    std::string data;
};

class Stream {
public:
    static constexpr std::size_t kCapacity = 64 * 1024;
    // Every report line fits in this many bytes.
    static constexpr std::size_t kLine = 512;

    explicit Stream(Sink& sink) : sink_(sink), buf_(new char[kCapacity]) {}

    void pair(Stream& peer) {
        peer_ = &peer;
        peer.peer_ = this;
    }

    // Room for n <= kLine bytes at the returned pointer; finish with end().
    // The room is counted by hand at every caller: a debug build checks
    // that end() stays within it.
    char* begin(std::size_t n = kLine) {
        assert(n <= kCapacity);
        if (peer_ && peer_->len_) peer_->flush();
        if (kCapacity - len_ < n) flush();
#ifndef NDEBUG
        room_end_ = buf_.get() + len_ + n;
#endif
        return buf_.get() + len_;
    }
    void end(char* p) {
        assert(p >= buf_.get() + len_ && p <= room_end_);
        len_ = static_cast<std::size_t>(p - buf_.get());
    }

    void write(const char* p, std::size_t n);
    void write(std::string_view s) { write(s.data(), s.size()); }

    void flush();
    bool failed() const { return failed_; }

private:
    Sink& sink_;
    Stream* peer_ = nullptr;
    std::unique_ptr<char[]> buf_;
    std::size_t len_ = 0;
    bool failed_ = false;
#ifndef NDEBUG
    const char* room_end_ = nullptr;
#endif
};

// Standard output and the error stream of one run.
struct Console {
    Console(Sink& out_sink, Sink& err_sink) : out(out_sink), err(err_sink) { out.pair(err); }
    Stream out;
    Stream err;
};

// Appends text at p, for use between Stream::begin and Stream::end.
inline char* put(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

}  // namespace dxf
