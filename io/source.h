// Byte sources under the group readers: a file on disk for the command line,
// a block of memory for tests and fuzzing. The readers never know which.
#pragma once

#include <cerrno>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace dxf {

class Source {
public:
    virtual ~Source() = default;
    // Reads up to n bytes into buf: the count read, 0 at the end, -1 on an error.
    virtual long long read(char* buf, std::size_t n) = 0;
    // Positions at an absolute byte offset; false when that is not possible.
    virtual bool seek(long long offset) = 0;
    // Releases the source; false when closing it failed.
    virtual bool close() = 0;
    // The errno of the last failed read or close.
    virtual int error() const { return EIO; }
};

// Opens a drawing by name; nullptr when it cannot be opened for reading.
class Opener {
public:
    virtual ~Opener() = default;
    virtual std::unique_ptr<Source> open(const std::string& name) = 0;
    // Standard input, never reopened or rewound; nullptr where there is none.
    virtual std::unique_ptr<Source> open_stdin() { return nullptr; }
    // The errno of the last open that failed.
    virtual int error() const { return ENOENT; }
};

// Files on disk. A directory does not open: it is no drawing.
class FileOpener final : public Opener {
public:
    std::unique_ptr<Source> open(const std::string& name) override;
    std::unique_ptr<Source> open_stdin() override;
    int error() const override { return error_; }

private:
    int error_ = 0;
};

class MemorySource final : public Source {
public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    long long read(char* buf, std::size_t n) override;
    bool seek(long long offset) override;
    bool close() override { return true; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Bytes read past a place where reading starts again, served before the
// rest of the source they came from.
class ReplaySource final : public Source {
public:
    void reset(Source* under) {
        under_ = under;
        bytes_.clear();
        at_ = 0;
    }
    // Puts bytes in front of what is still to be served.
    void push_front(std::string_view b);
    long long read(char* buf, std::size_t n) override;
    bool seek(long long) override { return false; }
    bool close() override { return true; }
    int error() const override { return under_ ? under_->error() : EIO; }

private:
    Source* under_ = nullptr;
    std::string bytes_;
    std::size_t at_ = 0;
};

// The bytes of a source whose lines end in CR alone, or in CR LF, or in
// LF, with each of those ends made one line feed.
class LineEndSource final : public Source {
public:
    explicit LineEndSource(Source* under) : under_(under) {}
    long long read(char* buf, std::size_t n) override;
    bool seek(long long) override { return false; }
    bool close() override { return true; }
    int error() const override { return under_->error(); }
    // The same for bytes already read: the state carries on into read().
    std::size_t translate(char* b, std::size_t n);

private:
    Source* under_;
    bool after_cr_ = false;  // the last byte seen was a CR, made a line feed
};

// Every name opens the same bytes in memory.
class MemoryOpener final : public Opener {
public:
    explicit MemoryOpener(std::string_view bytes) : bytes_(bytes) {}
    std::unique_ptr<Source> open(const std::string&) override {
        return std::make_unique<MemorySource>(bytes_);
    }

private:
    std::string_view bytes_;
};

}  // namespace dxf
