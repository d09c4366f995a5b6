// Property fuzz target for the classic report: the fuzzer's bytes become a
// sequence of well-formed groups, written once in the ASCII form and once in
// the binary form; both runs must print the same report and the same error
// stream.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "driver/run.h"
#include "groups/writer.h"

namespace {

using dxf::Form;

struct Bytes {
    const std::uint8_t* p;
    std::size_t n;
    std::uint8_t take() {
        if (!n) return 0;
        --n;
        return *p++;
    }
};

const char* const kNames[] = {"SECTION", "ENTITIES", "ENDSEC", "EOF",    "LINE",   "POINT",
                              "CIRCLE",  "ARC",      "TEXT",   "POLYLINE", "VERTEX", "3DFACE",
                              "SEQEND",  "INSERT",   "SHAPE",  "ATTDEF", "ATTRIB", "HEADER"};

struct Output {
    std::string out, err;
    int status;
};

Output run(const std::string& drawing) {
    dxf::MemoryOpener opener(drawing);
    dxf::StringSink out, err;
    int status;
    {
        dxf::Console con(out, err);
        const char* argv[] = {"dxf", "in"};
        status = dxf::run(2, argv, opener, con);
    }
    return {out.data, err.data, status};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in{data, size};
    dxf::GroupWriter t({Form::ascii, Form::classic});
    if (in.take() & 1) {
        t.str(0, "SECTION");
        t.str(2, "ENTITIES");
    }
    while (in.n) {
        std::uint8_t op = in.take();
        int code;
        switch (op % 4) {
        case 0: code = op / 4 % 10; break;              // a string
        case 1: code = 10 + op / 4 % 50; break;         // a real
        case 2: code = 60 + op / 4 % 20; break;         // an integer
        default: code = 210 + op / 4 % 30; break;       // an extrusion real
        }
        if (code < 10) {
            std::string s;
            std::uint8_t kind = in.take();
            if (kind < 128) {
                s = kNames[kind % std::size(kNames)];
            } else {
                // Any bytes but the ones that end a line or the input.
                for (std::size_t len = in.take(); len && in.n; --len) {
                    char c = static_cast<char>(in.take());
                    if (c != '\n' && c != '\r' && c != '\0' && c != '\x1a') s += c;
                }
            }
            t.str(code, s);
        } else if (code < 60 || code >= 210) {
            std::uint64_t u = 0;
            for (int i = 0; i < 8; ++i) u |= std::uint64_t{in.take()} << (8 * i);
            t.real(code, std::bit_cast<double>(u));
        } else {
            auto lo = in.take();
            t.int16(code, static_cast<std::int16_t>(lo | in.take() << 8));
        }
    }
    Output a = run(t[Form::ascii]), b = run(t[Form::classic]);
    if (a.out != b.out || a.err != b.err || a.status != b.status) {
        std::fprintf(stderr, "ASCII and binary twins differ\n--- ascii stdout\n%s\n--- binary stdout\n%s\n"
                             "--- ascii stderr\n%s\n--- binary stderr\n%s\n",
                     a.out.c_str(), b.out.c_str(), a.err.c_str(), b.err.c_str());
        std::abort();
    }
    return 0;
}
