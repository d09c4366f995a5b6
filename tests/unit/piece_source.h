// Byte sources and sinks for tests, and whole runs over them. A PieceSource
// serves its bytes in reads of at most `chunk` bytes, so that lines and
// values straddle block boundaries everywhere; fails every read from byte
// `fail_at` on, and its close when told to; a source that cannot seek
// stands for a pipe.
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "driver/run.h"
#include "io/source.h"

namespace dxf {

class PieceSource final : public Source {
public:
    explicit PieceSource(std::string bytes, std::size_t chunk = 1 << 30, std::size_t fail_at = std::string::npos,
                         bool close_fails = false, bool seekable = true)
        : bytes_(std::move(bytes)), chunk_(chunk), fail_at_(fail_at), close_fails_(close_fails),
          seekable_(seekable) {}

    long long read(char* buf, std::size_t n) override {
        if (pos_ >= fail_at_) return -1;
        std::size_t take = std::min({n, chunk_, bytes_.size() - pos_, fail_at_ - pos_});
        bytes_.copy(buf, take, pos_);
        pos_ += take;
        return static_cast<long long>(take);
    }
    bool seek(long long o) override {
        if (!seekable_) return false;
        pos_ = std::min(static_cast<std::size_t>(o), bytes_.size());
        return true;
    }
    bool close() override { return !close_fails_; }

private:
    std::string bytes_;
    std::size_t chunk_, fail_at_;
    bool close_fails_, seekable_;
    std::size_t pos_ = 0;
};

// Opens in.dxf, and standard input, as PieceSources over the same bytes.
struct TestOpener final : Opener {
    std::string bytes;
    std::size_t chunk = 1 << 30;
    std::size_t fail_at = std::string::npos;
    bool close_fails = false;
    bool seekable = true;
    int opens_allowed = 100;
    std::unique_ptr<Source> open(const std::string& name) override {
        if (name != "in.dxf" || opens_allowed-- <= 0) return nullptr;
        return std::make_unique<PieceSource>(bytes, chunk, fail_at, close_fails, seekable);
    }
    std::unique_ptr<Source> open_stdin() override {
        return std::make_unique<PieceSource>(bytes, chunk, fail_at, close_fails, false);
    }
};

// What a run printed, and its status.
struct Result {
    int status;
    std::string out, err;
};

// A whole run of the command line argv (its first word "dxf") in memory.
inline Result run_args(TestOpener& opener, const std::vector<const char*>& argv) {
    StringSink out, err;
    int status;
    {
        Console con(out, err);
        status = run(static_cast<int>(argv.size()), argv.data(), opener, con);
    }
    return {status, out.data, err.data};
}

#ifdef DXF_SAMPLES
// A drawing of the samples folder, whole.
inline std::string sample_file(const std::string& name) {
    std::ifstream f(std::string(DXF_SAMPLES) + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
#endif

class FailingSink final : public Sink {
public:
    bool write(const char*, std::size_t) override { return false; }
};

}  // namespace dxf
