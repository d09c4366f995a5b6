// Whole runs of the modern reading in memory: what the golden cases cannot
// reach (input in pieces of every size in all three forms, a pipe, failing
// reads, closes and writes).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dxf/run.h"
#include "piece_source.h"

#ifndef DXF_SAMPLES
#error DXF_SAMPLES must name the samples folder
#endif

namespace dxf {
namespace {

using namespace std::string_literals;

Result run_modern(TestOpener& opener, const std::vector<const char*>& names = {"in"}) {
    std::vector<const char*> argv = {"dxf", "-m"};
    argv.insert(argv.end(), names.begin(), names.end());
    return run_args(opener, argv);
}

// A drawing written group by group in one of the binary forms.
struct Binary {
    std::string bytes = "AutoCAD Binary DXF\r\n\x1a\0"s;
    int code_bytes;
    explicit Binary(int cb) : code_bytes(cb) {}
    void code(int c) {
        if (code_bytes == 2) {
            bytes += static_cast<char>(c & 0xff);
            bytes += static_cast<char>(c >> 8);
        } else if (c >= 255) {
            bytes += '\xff';
            bytes += static_cast<char>(c & 0xff);
            bytes += static_cast<char>(c >> 8);
        } else {
            bytes += static_cast<char>(c);
        }
    }
    Binary& str(int c, const std::string& s) {
        code(c);
        bytes += s;
        bytes += '\0';
        return *this;
    }
    Binary& real(int c, double v) {
        code(c);
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i) bytes += static_cast<char>(u >> (8 * i) & 0xff);
        return *this;
    }
    Binary& int32(int c, std::int32_t v) {
        code(c);
        for (int i = 0; i < 4; ++i) bytes += static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i) & 0xff);
        return *this;
    }
};

std::string binary_drawing(int code_bytes) {
    Binary b(code_bytes);
    b.str(0, "SECTION").str(2, "ENTITIES").str(0, "LWPOLYLINE").str(5, "2F").str(100, "AcDbPolyline");
    b.int32(90, 2).real(10, 1.5).real(20, -2).real(42, 0.5).real(10, 3).real(20, 4);
    b.str(1001, "APP").real(1010, 9).str(1000, std::string(300, 'x'));
    b.str(0, "ENDSEC").str(0, "EOF");
    return b.bytes;
}

const char* const kLwpolyline =
    "Polyline: Open\n          normal dir = 0 0 1\n          extrusion distance = 0\n"
    "Vertex: x = 1.5, y = -2, z = 0        arc, bulge = 0.5\nVertex: x = 3, y = 4, z = 0\nEnd of Polyline.\n";

TEST(Modern, InputInPiecesReadsAlikeInEveryForm) {
    for (const std::string& bytes : {sample_file("r2000-plan.dxf"), sample_file("polyface.dxf"), binary_drawing(1), binary_drawing(2)}) {
        TestOpener whole;
        whole.bytes = bytes;
        Result want = run_modern(whole);
        ASSERT_EQ(want.status, 0) << want.err;
        ASSERT_EQ(want.err, "");
        for (std::size_t chunk : {1u, 2u, 3u, 7u, 22u, 23u, 4096u}) {
            TestOpener o;
            o.bytes = bytes;
            o.chunk = chunk;
            o.seekable = false;
            Result got = run_modern(o);
            EXPECT_EQ(got.status, 0) << chunk;
            EXPECT_EQ(got.out, want.out) << chunk;
            EXPECT_EQ(got.err, "") << chunk;
        }
    }
    TestOpener r12, r13;
    r12.bytes = binary_drawing(1);
    r13.bytes = binary_drawing(2);
    EXPECT_EQ(run_modern(r12).out, kLwpolyline);
    EXPECT_EQ(run_modern(r13).out, kLwpolyline);
}

TEST(Modern, StandardInputIsAPipeReadOnce) {
    TestOpener o;
    o.bytes = binary_drawing(2);
    o.chunk = 5;
    Result r = run_modern(o, {"-"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kLwpolyline);
}

TEST(Modern, AFailedReadIsNoMalformedDrawing) {
    const std::string text = "  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n 10\n1\n  0\nENDSEC\n  0\nEOF\n";
    for (std::size_t fail_at : {std::size_t{0}, std::size_t{10}, text.find("POINT"), text.size() - 3}) {
        TestOpener o;
        o.bytes = text;
        o.fail_at = fail_at;
        o.chunk = 4;
        Result r = run_modern(o);
        EXPECT_EQ(r.status, 1) << fail_at;
        EXPECT_EQ(r.err, "dxf: in.dxf: "s + std::strerror(EIO) + "\n") << fail_at;
    }
}

// A read that fails before the first byte leaves nothing on standard
// output in any mode: no header, no drawing object. After the first byte
// the drawing has begun, and what was read of it stands.
TEST(Modern, NothingIsWrittenBeforeTheFirstByte) {
    const std::string drawing = "{\"kind\":\"drawing\",\"file\":\"in.dxf\",\"form\":\"ascii\"}\n";
    struct Case {
        std::vector<const char*> argv;
        std::size_t fail_at;
        std::string out;
    } cases[] = {
        {{"dxf", "-m", "in", "in"}, 0, ""},
        {{"dxf", "--json", "in"}, 0, ""},
        {{"dxf", "--svg", "in"}, 0, ""},
        {{"dxf", "-m", "in", "in"}, 1, "==> in.dxf <==\n\n==> in.dxf <==\n"},
        {{"dxf", "--json", "in"}, 1, drawing},
        {{"dxf", "--json", "in", "in"}, 1, drawing + drawing},
        {{"dxf", "--svg", "in"}, 1, ""},  // a picture is whole or absent
    };
    for (const Case& c : cases) {
        TestOpener o;
        o.bytes = sample_file("r2000-plan.dxf");
        o.fail_at = c.fail_at;
        Result r = run_args(o, c.argv);
        std::string what = std::string(c.argv[1]) + " " + std::to_string(c.argv.size() - 2) + " at " +
                           std::to_string(c.fail_at);
        EXPECT_EQ(r.status, 1) << what;
        EXPECT_EQ(r.out, c.out) << what;
        std::string line = "dxf: in.dxf: "s + std::strerror(EIO) + "\n";
        EXPECT_EQ(r.err, c.argv.size() == 4 ? line + line : line) << what;
    }
}

TEST(Modern, CloseFailureGivesStatus255) {
    TestOpener o;
    o.bytes = "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n";
    o.close_fails = true;
    Result r = run_modern(o);
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.err, "dxf: in.dxf: "s + std::strerror(EIO) + "\n");
}

TEST(Modern, FailedStandardOutputIsReported) {
    TestOpener o;
    o.bytes = sample_file("r2000-plan.dxf");
    FailingSink out;
    StringSink err;
    int status;
    {
        Console con(out, err);
        const char* argv[] = {"dxf", "-m", "in"};
        status = run(3, argv, o, con);
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.data, "dxf: cannot write standard output\n");
}

// Nothing is sized from a count in the file, and storage is reused from
// entity to entity: a vertex count of two billion is only a number to check.
TEST(Modern, CountsInTheFileAreNotSizes) {
    TestOpener o;
    o.bytes = "  0\nSECTION\n  2\nENTITIES\n  0\nLWPOLYLINE\n 90\n2000000000\n 10\n1\n 20\n2\n  0\nENDSEC\n  0\nEOF\n";
    Result r = run_modern(o);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "in.dxf:7: the LWPOLYLINE has 1 vertices, but its group 90 says 2000000000\n");
}

}  // namespace
}  // namespace dxf
