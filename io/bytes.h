// A growable byte buffer for bytes held on their way to the output: unlike
// a std::string it makes room without filling it, so that a writer can
// format straight into its end and keep what it wrote.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

namespace dxf {

class Bytes {
public:
    Bytes() = default;
    Bytes(const Bytes&) = delete;
    Bytes& operator=(const Bytes&) = delete;
    ~Bytes() { std::free(data_); }

    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }
    const char* data() const { return data_; }
    char back() const { return data_[len_ - 1]; }
    char operator[](std::size_t i) const { return data_[i]; }
    std::string_view view() const { return {data_, len_}; }
    operator std::string_view() const { return view(); }

    void clear() { len_ = 0; }
    // Only ever cuts: what a reading let go.
    void resize(std::size_t n) {
        if (n < len_) len_ = n;
    }
    void erase_front(std::size_t n) {
        if (n >= len_) {
            len_ = 0;
            return;
        }
        std::memmove(data_, data_ + n, len_ - n);
        len_ -= n;
    }

    void append(const char* p, std::size_t n) {
        if (n == 0) return;
        std::memcpy(room(n), p, n);
        len_ += n;
    }
    void append(const char* b, const char* e) { append(b, static_cast<std::size_t>(e - b)); }
    Bytes& operator+=(std::string_view s) {
        append(s.data(), s.size());
        return *this;
    }
    Bytes& operator+=(char c) {
        *room(1) = c;
        ++len_;
        return *this;
    }

    // At least n writable bytes behind the end; the writer then calls
    // wrote() with where it stopped.
    char* room(std::size_t n) {
        if (cap_ - len_ < n) [[unlikely]]
            grow(n);
        return data_ + len_;
    }
    void wrote(const char* end) { len_ = static_cast<std::size_t>(end - data_); }

private:
    [[gnu::noinline]] void grow(std::size_t n) {
        std::size_t cap = cap_ * 2 > len_ + n ? cap_ * 2 : len_ + n;
        if (cap < 4096) cap = 4096;
        void* p = std::realloc(data_, cap);
        if (!p) throw std::bad_alloc();
        data_ = static_cast<char*>(p);
        cap_ = cap;
    }

    char* data_ = nullptr;
    std::size_t len_ = 0, cap_ = 0;
};

}  // namespace dxf
