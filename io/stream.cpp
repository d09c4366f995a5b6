// Buffered output streams and the file descriptor sink.
#include "io/stream.h"

#include <cerrno>
#include <unistd.h>

namespace dxf {

bool FdSink::write(const char* p, std::size_t n) {
    while (n) {
        ssize_t put = ::write(fd_, p, n);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += put;
        n -= static_cast<std::size_t>(put);
    }
    return true;
}

void Stream::write(const char* p, std::size_t n) {
    if (peer_ && peer_->len_) peer_->flush();
    while (n) {
        if (len_ == kCapacity) flush();
        std::size_t take = n < kCapacity - len_ ? n : kCapacity - len_;
        std::memcpy(buf_.get() + len_, p, take);
        len_ += take;
        p += take;
        n -= take;
    }
}

void Stream::flush() {
    // After a failure nothing more is written: a full disk stays full, and
    // the run only has to learn that its output is lost.
    if (len_ && !failed_ && !sink_.write(buf_.get(), len_)) failed_ = true;
    len_ = 0;
}

}  // namespace dxf
