// Whole runs of the modern reading in memory: what the golden cases cannot
// reach (input in pieces of every size in all three forms, a pipe, failing
// reads, closes and writes).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "driver/run.h"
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

// One large entity of each kind that is held until it ends, reported
// exactly by -m and --json: longer than every buffer and slice it passes
// through, an MTEXT's text cut between chunks inside characters, escapes
// and surrogate pairs, the input read in pieces of 7 bytes.
TEST(Modern, LargeEntitiesReportExactly) {
    const std::string head =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n"
        "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    const std::string drawing =
        "{\"kind\":\"drawing\",\"file\":\"in.dxf\",\"form\":\"ascii\",\"version\":\"AC1015\",\"codepage\":\"ANSI_1252\"}\n";
    const std::string at = "\"file\":\"in.dxf\",\"line\":19,\"layer\":\"L\"";
    struct Case {
        std::string entity, text, json;
    };
    std::vector<Case> cases;

    Case lw{"  0\nLWPOLYLINE\n  8\nL\n 90\n3000\n 70\n1\n 38\n2.5\n",
            "Polyline: Closed\n          normal dir = 0 0 1\n          extrusion distance = 0\n",
            "{\"kind\":\"LWPOLYLINE\"," + at + ",\"closed\":true,\"vertices\":["};
    Case pl{"  0\nPOLYLINE\n  8\nL\n 66\n1\n",
            "Polyline: Open\n          normal dir = 0 0 1\n          extrusion distance = 0\n",
            "{\"kind\":\"POLYLINE\"," + at + ",\"flags\":0,\"closed\":false,\"elevation\":0,\"start_width\":0,\"end_width\":0,\"vertices\":["};
    Case spline{"  0\nSPLINE\n  8\nL\n", "Ignored SPLINE entity.\n",
                "{\"kind\":\"SPLINE\"," + at + ",\"degree\":0,\"closed\":false,\"knots\":[],\"control_points\":["};
    for (int i = 0; i < 3000; ++i) {
        std::string x = std::to_string(i), y = x + ".25", bulge = i % 2 ? "-0.5" : "0";
        std::string xy = " 10\n" + x + "\n 20\n" + y + "\n";
        lw.entity += xy + (i % 2 ? " 42\n-0.5\n" : "");
        pl.entity += "  0\nVERTEX\n  8\nL\n" + xy + (i % 2 ? " 42\n-0.5\n" : "");
        spline.entity += xy + " 30\n0\n";
        std::string line = ", y = " + y + ", z = ";
        std::string arc = i % 2 ? "        arc, bulge = -0.5\n" : "\n";
        lw.text += "Vertex: x = " + x + line + "2.5" + arc;
        pl.text += "Vertex: x = " + x + line + "0" + arc;
        std::string comma = i ? "," : "";
        lw.json += comma + "{\"location\":[" + x + "," + y + ",2.5],\"start_width\":0,\"end_width\":0,\"bulge\":" + bulge + "}";
        pl.json += comma + "{\"location\":[" + x + "," + y + ",0],\"start_width\":0,\"end_width\":0,\"bulge\":" + bulge + "}";
        spline.json += comma + "[" + x + "," + y + ",0]";
    }
    lw.text += "End of Polyline.\n";
    lw.json += "]}\n";
    pl.entity += "  0\nSEQEND\n  8\nL\n";
    pl.text += "End of Polyline.\n";
    pl.json += "]}\n";
    spline.json += "],\"fit_points\":[]}\n";
    cases.push_back(lw);
    cases.push_back(pl);
    cases.push_back(spline);

    // The MTEXT's chunks of 250 bytes (3) and its last piece (1); each
    // fragment as the file has it, as -m shows it and as JSON writes it.
    const std::string raw = "caf\xE9 \\U+20AC \"q\" \\P\x01\\U+D83D\\U+DE00|";
    const std::string shown = "caf\xE9 \\U+20AC \"q\" \\P\\x01\\U+D83D\\U+DE00|";
    const std::string json = "caf\xC3\xA9 \xE2\x82\xAC \\\"q\\\" \\\\P\\u0001\xF0\x9F\x98\x80|";
    // As shown: its \P a line feed, in slices that may cut it.
    const std::string plain = "caf\xC3\xA9 \xE2\x82\xAC \\\"q\\\" \\u000a\\u0001\xF0\x9F\x98\x80|";
    std::string text, plain_text;
    Case mtext{"  0\nMTEXT\n  8\nL\n 10\n1\n 20\n2\n 40\n2.5\n", "Mtext: \"", "{\"kind\":\"MTEXT\"," + at + ",\"text\":\""};
    for (int i = 0; i < 300; ++i) {
        text += raw;
        mtext.text += shown;
        mtext.json += json;
        plain_text += plain;
    }
    for (std::size_t from = 0; from < text.size(); from += 250)
        mtext.entity += (from + 250 < text.size() ? "  3\n" : "  1\n") + text.substr(from, 250) + "\n";
    mtext.text += "\"\n       at x = 1 y = 2 z = 0 height = 2.5\n";
    mtext.json += "\",\"plain_text\":\"" + plain_text + "\",\"insert\":[1,2,0],\"height\":2.5,\"width\":0,\"attachment_point\":1,\"line_spacing_factor\":1}\n";
    cases.push_back(mtext);
    // A long string that JSON writes as it is.
    std::string words;
    for (int i = 0; i < 600; ++i) words += "plain words ";
    cases.push_back({"  0\nTEXT\n  8\nL\n  1\n" + words + "\n",
                     "Text: \"" + words + "\"\n      at x = 0 y = 0 z = 0 height = 0 rotation = 0\n",
                     "{\"kind\":\"TEXT\"," + at + ",\"text\":\"" + words + "\",\"insert\":[0,0,0],\"height\":0,\"rotation\":0,\"halign\":0,\"valign\":0,\"width\":1,\"oblique\":0}\n"});

    for (const Case& c : cases) {
        TestOpener o;
        o.bytes = head + c.entity + "  0\nENDSEC\n  0\nEOF\n";
        o.chunk = 7;
        Result m = run_args(o, {"dxf", "-m", "in"});
        EXPECT_EQ(m.status, 0) << m.err;
        EXPECT_EQ(m.out, c.text) << c.entity.substr(0, 40);
        Result j = run_args(o, {"dxf", "--json", "in"});
        EXPECT_EQ(j.status, 0) << j.err;
        EXPECT_EQ(j.out, drawing + c.json) << c.entity.substr(0, 40);
    }
}

// The roles of a POLYLINE's vertices are settled once, for every output: a
// polyface mesh that follows a polygon mesh left without its SEQEND has
// plain vertices and a face, not mesh vertices, in the report, the JSON
// and the picture alike.
TEST(Modern, PolyfaceAfterAnUnendedMeshInEveryOutput) {
    TestOpener o;
    o.bytes =
        "0\nSECTION\n2\nENTITIES\n"
        "0\nPOLYLINE\n66\n1\n70\n16\n71\n2\n72\n3\n0\nVERTEX\n10\n1\n20\n1\n70\n64\n"
        "0\nPOLYLINE\n66\n1\n70\n64\n71\n4\n72\n2\n"
        "0\nVERTEX\n10\n0\n20\n0\n70\n192\n0\nVERTEX\n10\n4\n20\n0\n70\n192\n0\nVERTEX\n10\n4\n20\n3\n70\n192\n"
        "0\nVERTEX\n70\n128\n71\n1\n72\n2\n73\n-3\n0\nSEQEND\n0\nENDSEC\n0\nEOF\n";
    const struct {
        const char* option;
        std::string want;
    } cases[] = {
        {"-m",
         "Polyline: This is a Polyface Mesh\n          With 4 vertices and 2 faces\n"
         "Vertex: x = 0, y = 0, z = 0\nVertex: x = 4, y = 0, z = 0\nVertex: x = 4, y = 3, z = 0\n"
         "Face: 1, 2, -3\nEnd of Polyline.\n"},
        {"--json",
         "\"start_width\":0,\"end_width\":0,\"vertex_count\":4,\"face_count\":2,\"vertices\":["
         "{\"location\":[0,0,0],\"start_width\":0,\"end_width\":0,\"bulge\":0},"
         "{\"location\":[4,0,0],\"start_width\":0,\"end_width\":0,\"bulge\":0},"
         "{\"location\":[4,3,0],\"start_width\":0,\"end_width\":0,\"bulge\":0}],\"faces\":[[1,2,-3]]}\n"},
        {"--svg", "<path d=\"M0 0L4 0M4 0L4 -3\" vector-effect=\"non-scaling-stroke\"/>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Result r = run_args(o, {"dxf", c.option, "in"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.want), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("Vertex[0,1]"), std::string::npos) << r.out;
    }
}

}  // namespace
}  // namespace dxf
