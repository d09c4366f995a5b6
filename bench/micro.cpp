// Micro-benchmarks for the hot pieces: line finding, code and real parsing,
// "%g" formatting and the binary record walk, each on data shaped like a
// drawing's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "groups/classic/reader.h"
#include "io/numbers.h"

namespace {

using namespace dxf;

// Coordinate texts, each followed by the padding the readers may load.
std::vector<std::string> coordinates(int n) {
    // The fixed seed makes every call return the same texts for a given n, so benchmarks that
    // compare two ways of doing one job work on equal data.
    std::mt19937_64 rng(1);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        char buf[32];
        // An integer below 10^9 over 10^3 to 10^8: 123456789 over 10^5 gives 1234.56789, and the
        // largest magnitude stays under a million.
        double v = static_cast<double>(rng() % 1000000000) / std::pow(10.0, static_cast<double>(rng() % 6 + 3));
        // Two to seven decimals, about three in ten negative. The longest text, a sign, six
        // digits, a point and seven decimals, is 15 characters and fits buf.
        std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(rng() % 6 + 2), rng() % 10 < 3 ? -v : v);
        // The zeros count in the string's size, so a user must take kPad off again, as text()
        // does.
        out.push_back(std::string(buf) + std::string(kPad, '\0'));
    }
    return out;
}

// The view leaves the padding out, but it is still there to load past the view's end. The string
// must outlive the view and hold at least kPad characters.
std::string_view text(const std::string& padded) { return {padded.data(), padded.size() - kPad}; }

// Each group is a code line and a value line, so n groups make 2n lines; text() keeps the
// padding's zeros out of them.
std::string ascii_groups(int n) {
    std::string s;
    auto c = coordinates(n);
    for (int i = 0; i < n; ++i) s += " 10\n" + std::string(text(c[static_cast<std::size_t>(i)])) + "\n";
    return s;
}

void BM_LineFinding(benchmark::State& state) {
    std::string text = ascii_groups(100000);
    StringSink sink;
    Stream err(sink);
    for (auto _ : state) {
        // Reading uses up the source, so each pass starts a new one, and its setup is part of the
        // time measured.
        MemorySource src(text);
        Reader r(err);
        r.in.start(&src, true);
        std::size_t lines = 0;
        while (getline(r)) ++lines;
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LineFinding);

void BM_ParseCode(benchmark::State& state) {
    const std::string codes[] = {"  0", " 10", " 20", " 30", "  8", " 70", "330", " 11"};
    std::vector<std::string> padded;
    for (const auto& c : codes) padded.push_back(c + std::string(kPad, '\0'));
    for (auto _ : state) {
        for (const auto& c : padded) {
            std::int16_t v;
            benchmark::DoNotOptimize(parse_short_padded(std::string_view(c.data(), c.size() - kPad), v));
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * std::size(codes)));
}
BENCHMARK(BM_ParseCode);

void BM_ParseReal(benchmark::State& state) {
    auto values = coordinates(4096);
    for (auto _ : state) {
        for (const auto& s : values) {
            double v;
            benchmark::DoNotOptimize(parse_real_padded(text(s), v));
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_ParseReal);

// The baseline for BM_ParseReal, on the same 4096 texts; sscanf stops at the first zero of the
// padding.
void BM_ParseRealSscanf(benchmark::State& state) {
    auto values = coordinates(4096);
    for (auto _ : state) {
        for (const auto& s : values) {
            double v;
            benchmark::DoNotOptimize(std::sscanf(s.c_str(), "%lf", &v));
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_ParseRealSscanf);

std::vector<double> values(int n) {
    std::vector<double> out;
    for (const auto& s : coordinates(n)) out.push_back(std::strtod(s.c_str(), nullptr));  // stops at the padding
    return out;
}

void BM_FormatG(benchmark::State& state) {
    auto vs = values(4096);
    char buf[64];
    for (auto _ : state) {
        for (double v : vs) benchmark::DoNotOptimize(format_g(buf, v));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * vs.size()));
}
BENCHMARK(BM_FormatG);

// The baseline for BM_FormatG, on the same values.
void BM_FormatGSnprintf(benchmark::State& state) {
    auto vs = values(4096);
    char buf[64];
    for (auto _ : state) {
        for (double v : vs) benchmark::DoNotOptimize(std::snprintf(buf, sizeof buf, "%g", v));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * vs.size()));
}
BENCHMARK(BM_FormatGSnprintf);

// Each value becomes two groups in 16 bytes: code 10 and the double's eight bytes as they lie in
// memory, then code 8, WALLS and its ending zero.
void BM_BinaryRecords(benchmark::State& state) {
    std::string bytes;
    for (double v : values(100000)) {
        bytes += '\x0a';
        bytes.append(reinterpret_cast<const char*>(&v), 8);
        // The escape ends at W only because W is no hex digit; a name starting with A to F would
        // be drawn into it.
        bytes += "\x08WALLS";
        // Added by itself, since appending a C string stops before its zero.
        bytes += '\0';
    }
    StringSink sink;
    Stream err(sink);
    for (auto _ : state) {
        MemorySource src(bytes);
        Reader r(err);
        r.binary = true;
        r.in.start(&src, false);
        std::size_t groups = 0;
        while (ingroup(r)) ++groups;
        benchmark::DoNotOptimize(groups);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BinaryRecords);

}  // namespace

BENCHMARK_MAIN();
