// File and memory sources.
#include "io/source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dxf {

namespace {

// Wraps a descriptor as a Source, closing it at most once and only when owned. error_ starts as
// EIO, so error() has a nonzero answer even before a read or close has failed.
class FileSource final : public Source {
public:
    // A source that does not own its descriptor (standard input) leaves it
    // open.
    FileSource(int fd, bool owned) : fd_(fd), owned_(owned) {}
    ~FileSource() override {
        if (fd_ >= 0 && owned_) ::close(fd_);
    }

    long long read(char* buf, std::size_t n) override {
        // A signal can interrupt the call before any byte arrives; that is retried, not reported
        // as an error.
        for (;;) {
            ssize_t got = ::read(fd_, buf, n);
            if (got >= 0) return got;
            if (errno != EINTR) {
                error_ = errno;
                return -1;
            }
        }
    }

    bool seek(long long offset) override {
        return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == offset;
    }

    bool close() override {
        int fd = fd_;
        // Cleared before closing, so the destructor or a second close() finds nothing left to
        // release.
        fd_ = -1;
        if (fd < 0 || !owned_ || ::close(fd) == 0) return true;
        error_ = errno;
        return false;
    }

    int error() const override { return error_; }

private:
    int fd_;
    bool owned_;
    int error_ = EIO;
};

}  // namespace

std::unique_ptr<Source> FileOpener::open(const std::string& name) {
    int fd;
    do {
        fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error_ = errno;
        return nullptr;
    }
    struct stat st;
    // Opening a directory read-only succeeds on POSIX, so it has to be caught here, as EISDIR.
    int bad = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (bad) {
        error_ = bad;
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FileSource>(fd, true);
}

std::unique_ptr<Source> FileOpener::open_stdin() { return std::make_unique<FileSource>(0, false); }

long long MemorySource::read(char* buf, std::size_t n) {
    // Cannot wrap below zero: seek() clamps pos_ to the size, and a read advances it by no more
    // than what is left.
    std::size_t take = std::min(n, bytes_.size() - pos_);
    if (take) std::memcpy(buf, bytes_.data() + pos_, take);
    pos_ += take;
    return static_cast<long long>(take);
}

bool MemorySource::seek(long long offset) {
    if (offset < 0) return false;
    pos_ = std::min(static_cast<std::size_t>(offset), bytes_.size());
    return true;
}

void ReplaySource::push_front(std::string_view b) {
    // Drops the bytes already served, so the new ones land directly before the rest: "abcd" with
    // at_ 2, given "xy", becomes "xycd".
    bytes_.erase(0, at_);
    bytes_.insert(0, b);
    at_ = 0;
}

long long ReplaySource::read(char* buf, std::size_t n) {
    // Stored bytes go out alone, even when fewer than n; the source below is asked only once they
    // are used up.
    if (at_ < bytes_.size()) {
        std::size_t k = std::min(n, bytes_.size() - at_);
        std::memcpy(buf, bytes_.data() + at_, k);
        at_ += k;
        return static_cast<long long>(k);
    }
    return under_ ? under_->read(buf, n) : 0;
}

// Rewrites in place, which works because w never passes i. "a\r\n\nb" becomes "a\n\nb": the CR
// turns into a line feed, the LF after it is dropped, the next one stays. after_cr_ outlives the
// call, so a CR LF split between two blocks still gives one line end.
std::size_t LineEndSource::translate(char* b, std::size_t n) {
    std::size_t w = 0;
    for (std::size_t i = 0; i < n; ++i) {
        char c = b[i];
        if (c == '\n' && after_cr_) {
            after_cr_ = false;
            continue;
        }
        after_cr_ = c == '\r';
        b[w++] = after_cr_ ? '\n' : c;
    }
    return w;
}

long long LineEndSource::read(char* buf, std::size_t n) {
    for (;;) {
        long long got = under_->read(buf, n);
        if (got <= 0) return got;
        std::size_t w = translate(buf, static_cast<std::size_t>(got));
        // Returning 0 here would look like the end of the input.
        if (w > 0) return static_cast<long long>(w);  // a lone LF after a CR: read on
    }
}

}  // namespace dxf
