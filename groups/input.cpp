// Block reading and the text-mode translation.
#include "groups/input.h"

#include <cstring>

namespace dxf {

namespace {

// The text-mode translation of the bytes [b, e) in place: the first Ctrl-Z
// ends them (and sets ended), every carriage return is dropped; the new end.
char* translate(char* b, char* e, bool& ended) {
    if (char* z = static_cast<char*>(std::memchr(b, 0x1A, static_cast<std::size_t>(e - b)))) {
        e = z;
        ended = true;
    }
    // Squeeze out the carriage returns in place, from the first one on: in
    // CR LF files they are one byte in a few, too dense to hop between.
    if (char* w = static_cast<char*>(std::memchr(b, '\r', static_cast<std::size_t>(e - b)))) {
        for (const char* r = w; r < e; ++r) {
            *w = *r;
            w += *r != '\r';
        }
        e = w;
    }
    return e;
}

}  // namespace

void Input::start(Source* src, bool text, std::string_view lead, bool ended, long long offset) {
    src_ = src;
    text_ = text;
    ended_ = ended;
    failed_ = false;
    base_ = offset;
    char* b = buf_.get();
    if (!lead.empty()) std::memcpy(b, lead.data(), lead.size());
    cur = keep.from = keep_record.from = b;
    end = b + lead.size();
    b[lead.size()] = '\n';
}

std::size_t Input::read_lead(Source& src, bool text, char* dst, std::size_t n, bool& ended, bool* failed) {
    std::size_t have = 0;
    ended = false;
    while (have < n && !ended) {
        // Ask for no more than is still missing: a carriage return dropped
        // makes the next read one byte longer, never the lead longer.
        long long got = src.read(dst + have, n - have);
        if (got <= 0) {
            if (got < 0 && failed) *failed = true;
            break;
        }
        char* b = dst + have;
        char* e = b + got;
        if (text) e = translate(b, e, ended);
        have += static_cast<std::size_t>(e - b);
    }
    return have;
}

bool Input::refill() {
    if (keep.to) keep.to->append(keep.from, end);
    if (keep_record.to) keep_record.to->append(keep_record.from, end);
    while (!ended_) {
        base_ += end - buf_.get();
        end = buf_.get();
        long long got = src_->read(buf_.get(), kBlock);
        if (got <= 0) {
            ended_ = true;
            failed_ = got < 0;
            break;
        }
        char* b = buf_.get();
        char* e = b + got;
        if (text_) e = translate(b, e, ended_);
        cur = b;
        end = e;
        *e = '\n';
        keep.from = keep_record.from = cur;
        if (cur != end) return true;
    }
    cur = end = keep.from = keep_record.from = buf_.get();
    buf_[0] = '\n';
    return false;
}

bool Input::append_line(std::string& out) {
    bool any = false;
    for (;;) {
        if (cur == end && !refill()) break;
        any = true;
        auto* lf = static_cast<const char*>(std::memchr(cur, '\n', static_cast<std::size_t>(end - cur)));
        if (lf) {
            out.append(cur, lf);
            cur = lf + 1;
            break;
        }
        out.append(cur, end);
        cur = end;
    }
    return any;
}

}  // namespace dxf
