// Block reading and the text-mode translation.
#include "groups/input.h"

#include <cstring>

namespace dxf {

void Input::start(Source* src, bool text) {
    src_ = src;
    text_ = text;
    ended_ = false;
    blocks_ = 0;
    cur = end = buf_.get();
    buf_[0] = '\n';
}

void Input::rewind() {
    // While the first block is still here it is the start of the file, already
    // translated; otherwise go back through the source.
    if (blocks_ == 1) {
        cur = buf_.get();
        return;
    }
    src_->seek(0);
    start(src_, text_);
}

bool Input::refill() {
    while (!ended_) {
        long long got = src_->read(buf_.get(), kBlock);
        ++blocks_;
        if (got <= 0) {
            ended_ = true;
            break;
        }
        char* b = buf_.get();
        char* e = b + got;
        if (text_) {
            if (char* z = static_cast<char*>(std::memchr(b, 0x1A, static_cast<std::size_t>(got)))) {
                e = z;
                ended_ = true;
            }
            // Squeeze out the carriage returns in place, from the first one
            // on: in CR LF files they are one byte in a few, too dense to
            // hop between.
            if (char* w = static_cast<char*>(std::memchr(b, '\r', static_cast<std::size_t>(e - b)))) {
                for (const char* r = w; r < e; ++r) {
                    *w = *r;
                    w += *r != '\r';
                }
                e = w;
            }
        }
        cur = b;
        end = e;
        *e = '\n';
        if (cur != end) return true;
    }
    cur = end = buf_.get();
    buf_[0] = '\n';
    return false;
}

std::size_t Input::read(char* dst, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        if (cur == end && !refill()) break;
        std::size_t take = static_cast<std::size_t>(end - cur);
        if (take > n - done) take = n - done;
        std::memcpy(dst + done, cur, take);
        cur += take;
        done += take;
    }
    return done;
}

}  // namespace dxf
