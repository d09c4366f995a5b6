// Whole runs through the input and output interfaces: what only a run in
// memory can show (failing reads, writes and closes, chunked input, the
// order of the two streams).
#include <gtest/gtest.h>

#include <string>

#include "driver/run.h"
#include "piece_source.h"

#ifndef DXF_SAMPLES
#error DXF_SAMPLES must name the samples folder
#endif

namespace dxf {
namespace {

using namespace std::string_literals;

Result run_on(TestOpener& opener) { return run_args(opener, {"dxf", "in"}); }

// Input in small pieces, from a source that can seek and from one that
// cannot (a pipe), reads as the whole file does, in both forms.
TEST(Run, ChunkedInputReadsAlike) {
    const std::string binary = "AutoCAD Binary DXF\r\n\x1a\0"
                               "\0SECTION\0\x02" "ENTITIES\0\0POINT\0\x0a\0\0\0\0\0\0\xf8\x3f"
                               "\0ENDSEC\0\0EOF\0"s;
    for (const std::string& bytes : {sample_file("sample.dxf"), binary}) {
        TestOpener whole;
        whole.bytes = bytes;
        Result want = run_on(whole);
        ASSERT_EQ(want.status, 0);
        ASSERT_TRUE(want.out.find("End of Polyline.") != std::string::npos ||
                    want.out == "Point at 1.5,0,0\n");
        for (bool seekable : {true, false}) {
            for (std::size_t chunk : {1u, 2u, 3u, 7u, 18u, 19u, 4096u}) {
                TestOpener o;
                o.bytes = bytes;
                o.chunk = chunk;
                o.seekable = seekable;
                Result got = run_on(o);
                EXPECT_EQ(got.out, want.out) << chunk << (seekable ? "" : " unseekable");
                EXPECT_EQ(got.err, want.err) << chunk << (seekable ? "" : " unseekable");
            }
        }
    }
}

TEST(Run, ReadErrorCountsAsTheEndOfInput) {
    const std::string text = "  0\nSECTION\n  2\nENTITIES\n  0\nARC\n  0\nTEXT\n  0\nENDSEC\n";
    for (std::size_t fail_at : {text.find("TEXT"), text.find("  0\nTEXT")}) {
        TestOpener cut, failing;
        cut.bytes = text.substr(0, fail_at);
        failing.bytes = text;
        failing.fail_at = fail_at;
        failing.chunk = 5;
        Result want = run_on(cut), got = run_on(failing);
        EXPECT_EQ(got.status, want.status);
        EXPECT_EQ(got.out, want.out);
        EXPECT_EQ(got.err, want.err);
        EXPECT_NE(got.err.find("Error reading DXF file."), std::string::npos);
    }
}

TEST(Run, FailedStandardOutputIsReported) {
    TestOpener o;
    o.bytes = "  0\nSECTION\n  2\nENTITIES\n  0\nARC\n  0\nEOF\n";
    FailingSink out;
    StringSink err;
    int status;
    {
        Console con(out, err);
        const char* argv[] = {"dxf", "in"};
        status = run(2, argv, o, con);
    }
    EXPECT_EQ(status, 1);
    // The run wound down first: its own report came before the complaint.
    EXPECT_EQ(err.data,
              "\nError in DXF file!\n\ngcode =  0: EOF\nError reading DXF file.\nCannot write standard output\n");
}

TEST(Run, BothStreamsKeepTheOrderOfTheRun) {
    TestOpener o;
    o.bytes = "  0\nSECTION\n  2\nENTITIES\n  0\nARC\n999\nfirst\n  0\nTEXT\n999\nsecond\n  0\nENDSEC\n";
    StringSink both;
    {
        Console con(both, both);
        const char* argv[] = {"dxf", "in"};
        EXPECT_EQ(run(2, argv, o, con), 0);
    }
    EXPECT_EQ(both.data, "firstArc\nsecondText\n");
}

TEST(Run, CloseFailureGivesStatus255) {
    TestOpener o;
    o.bytes = "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n";
    o.close_fails = true;
    EXPECT_EQ(run_on(o).status, 255);
}

TEST(Run, BinaryReopenFailure) {
    TestOpener o;
    o.bytes = "AutoCAD Binary DXF\r\n\x1a\0\0ENDSEC\0"s;
    o.opens_allowed = 1;
    Result r = run_on(o);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Cannot open binary DXF file in.dxf\n");
    EXPECT_EQ(r.out, "");
}

TEST(Run, MeshCountersWrapAs16BitIntegers) {
    TestOpener o;
    o.bytes = "  0\nSECTION\n  2\nENTITIES\n  0\nPOLYLINE\n 70\n16\n 72\n1\n";
    for (int i = 0; i < 32769; ++i) o.bytes += "  0\nVERTEX\n";
    o.bytes += "  0\nENDSEC\n";
    Result r = run_on(o);
    EXPECT_EQ(r.status, 0);
    const std::string tail = "\nVertex[32767,0]:  0,  0, 0\nVertex[-32768,0]:  0,  0, 0";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
}

TEST(Run, BinaryFilesOf18To21Bytes) {
    // Binary by the sentinel; the records would start past the end.
    for (std::size_t extra = 0; extra <= 3; ++extra) {
        TestOpener o;
        o.bytes = "AutoCAD Binary DXF" + std::string(extra, '\n');
        Result r = run_on(o);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "\nError in DXF file!\n\ngcode =  0: \nError reading DXF file.\n") << extra;
    }
    TestOpener o;
    o.bytes = "AutoCAD Binary DX";  // 17 bytes: ASCII, and a malformed code line
    EXPECT_EQ(run_on(o).err, "\nError reading DXF file.\n");
}

}  // namespace
}  // namespace dxf
