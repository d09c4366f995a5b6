// The library's entry point over drawings in memory, through the public
// header alone: what a handler hears of the header, the entities and the
// fault, and the result, for each form of input.
#include <gtest/gtest.h>

#include <string>

#include "dxf/dxf.h"

#ifndef DXF_SAMPLES
#error DXF_SAMPLES must name the samples folder
#endif

namespace {

using namespace std::string_literals;

// Bytes in memory, handed over in pieces of a few bytes; every read fails
// from byte fail_at on.
class Bytes final : public dxf::ByteSource {
public:
    explicit Bytes(std::string bytes, std::size_t fail_at = std::string::npos)
        : bytes_(std::move(bytes)), fail_at_(fail_at) {}
    long long read(char* buf, std::size_t n) override {
        // With the default fail_at of npos this test is never true, so such a source ends with a 0
        // return and not with -1.
        if (pos_ >= fail_at_) return -1;
        // Pieces of at most seven bytes make groups straddle reads. The last bound hands over the
        // bytes before fail_at_ first: with 30 and a large n the reads give 7, 7, 7, 7, 2, then
        // -1. At the end of the bytes the minimum is 0.
        std::size_t take = std::min({n, std::size_t{7}, bytes_.size() - pos_, fail_at_ - pos_});
        bytes_.copy(buf, take, pos_);
        pos_ += take;
        return static_cast<long long>(take);
    }

private:
    std::string bytes_;
    std::size_t fail_at_, pos_ = 0;
};

// std::to_string gives six decimals, so 60.500000 becomes 60.5, and 4.000000 becomes "4." and then
// 4. The point stops the erase, which keeps the zeros of 6000. Anything smaller than the sixth
// decimal is lost.
std::string num(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

// Writes down every event as one line.
struct Recorder final : dxf::Handler {
    // Read by wants(), so it has to be set before dxf::read is called.
    bool tables = false;
    std::string log;
    void header(const dxf::Header& h) override {
        log += "header " + h.version.value_or("-") + " " + h.codepage.value_or("-") + " " +
               (h.units ? std::to_string(*h.units) : "-") + " " + (h.extmax ? num((*h.extmax)[0]) : "-") + "\n";
    }
    void entity(const dxf::Entity& e) override {
        // Indexed by the enumerator's value, so the order here must follow dxf::Section.
        static const char* const kSections[] = {"entities", "blocks", "tables"};
        log += std::string(e.kind()) + " " + kSections[static_cast<int>(e.section())] +
               (e.where() == dxf::Where::line ? " line " : " byte ") + std::to_string(e.pos()) + " h=" +
               std::string(e.handle()) + " l=" + std::string(e.layer());
        // A code the groups gave as code=value, a default that is not 0 as
        // code~value.
        for (int code : {1, 10, 20, 40, 41, 70, 210}) {
            // The accessor follows the code: text for 1, real for 10 to 41 and for 210, integer
            // for 70.
            std::string v = code < 10 ? std::string(e.text(code))
                            : code < 60 || code == 210 ? num(e.real(code))
                                                       : std::to_string(e.integer(code));
            // An absent code whose value is empty or 0 is left out. In the TEXT case 41 is absent
            // but reads 1, giving 41~1, while the lone group 230 makes 210 count as given, hence
            // 210=0.
            if (e.has(code) || (v != "" && v != "0")) log += " " + std::to_string(code) + (e.has(code) ? "=" : "~") + v;
        }
        // The coordinates of an LWPOLYLINE are expected here alone: its case logs v1,2,0.5 and no
        // 10= or 20=.
        for (std::size_t i = 0; i < e.vertex_count(); ++i)
            log += " v" + num(e.vertex(i).x) + "," + num(e.vertex(i).y) + "," + num(e.vertex(i).bulge);
        if (e.extrusion()[2] != 1.0) log += " z" + num(e.extrusion()[2]);
        log += "\n";
    }
    void fault(const dxf::Fault& f) override {
        log += (f.where == dxf::Where::line ? "fault line "s : "fault byte "s) + std::to_string(f.pos) + ": " +
               std::string(f.message) + "\n";
    }
    bool wants(dxf::Section s) const override { return s == dxf::Section::entities || (tables && s == dxf::Section::tables); }
};

// Twenty lines long, so after the four that open ENTITIES the first entity's code line is 25, the
// position the first case expects. There is no $DWGCODEPAGE, hence the "-" in its header line.
const std::string kHead =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n4\n9\n$EXTMAX\n10\n60.5\n20\n40\n0\nENDSEC\n";
const std::string kTables = "0\nSECTION\n2\nTABLES\n0\nLAYER\n2\nWALLS\n0\nENDSEC\n";

struct Case {
    const char* name;
    std::string bytes;
    bool tables;
    const char* log;
    int status;
    const char* message;
};

TEST(Api, HandlerHearsHeaderEntitiesAndFault) {
    const Case cases[] = {
        {"entities", kHead + "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n1F\n8\nWALLS\n10\n1.5\n41\n2\n70\n3\n"
                             "0\nTEXT\n1\nR\xe9sum\xe9\n230\n-1\n0\nENDSEC\n0\nEOF\n",
         false,
         "header AC1015 - 4 60.5\n"
         "LINE entities line 25 h=1F l=WALLS 10=1.5 41=2 70=3\n"
         "TEXT entities line 37 h= l= 1=R\xe9sum\xe9 41~1 210=0 z-1\n",
         0, ""},
        {"lwpolyline", "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n2\n10\n1\n20\n2\n42\n0.5\n10\n3\n20\n4\n0\nENDSEC\n0\nEOF\n",
         false, "LWPOLYLINE entities line 5 h= l= v1,2,0.5 v3,4,0\n", 0, ""},
        {"tables asked for", kTables + "0\nSECTION\n2\nENTITIES\n0\nPOINT\n0\nENDSEC\n0\nEOF\n", true,
         "LAYER tables line 5 h= l=\nPOINT entities line 15 h= l=\n", 0, ""},
        {"tables not asked for", kTables + "0\nSECTION\n2\nENTITIES\n0\nPOINT\n0\nENDSEC\n0\nEOF\n", false,
         "POINT entities line 15 h= l=\n", 0, ""},
        {"malformed", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n0\nCIRCLE\n40\n0,75\n0\nENDSEC\n0\nEOF\n", false,
         "POINT entities line 5 h= l=\nfault line 10: value of group 40 is not a real: '0,75'\n", 2,
         "value of group 40 is not a real: '0,75'"},
        {"binary lead-in cut short", "AutoCAD Binary DXF\r\n", false,
         "fault byte 20: the file ends inside the binary lead-in\n", 2, "the file ends inside the binary lead-in"},
        {"no section", "999\nonly a comment\n", false, "fault line 2: the file has no section\n", 2,
         "the file has no section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Source and recorder are new for each case, since the read position and the log carry
        // over between calls.
        Bytes bytes(c.bytes);
        Recorder rec;
        rec.tables = c.tables;
        dxf::Result r = dxf::read(bytes, rec);
        EXPECT_EQ(rec.log, c.log);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.message, c.message);
    }
}

// A source that claims more bytes than it was asked for.
struct Boastful final : dxf::ByteSource {
    // It leaves the buffer unwritten, so the count has to be rejected before any byte is used.
    long long read(char*, std::size_t n) override { return static_cast<long long>(n) + 1; }
};

TEST(Api, AFailedReadIsStatusOneWithTheSystemsWords) {
    // Byte 30 falls just after the $ACADVER line, before its value, so the header is still
    // incomplete.
    Bytes failing(kHead, 30);
    Boastful boastful;
    for (dxf::ByteSource* bytes : {static_cast<dxf::ByteSource*>(&failing), static_cast<dxf::ByteSource*>(&boastful)}) {
        Recorder rec;
        dxf::Result r = dxf::read(*bytes, rec);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.message, "Input/output error");
        // A failed read reaches the caller through the result alone: neither header() nor fault()
        // is called.
        EXPECT_EQ(rec.log, "");
    }
}

TEST(Api, ReadsAFileByItsPath) {
    Recorder rec;
    // The macro must be a string literal, as it is joined to the file name at compile time.
    dxf::Result r = dxf::read(DXF_SAMPLES "/r2000-plan.dxf"s, rec);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(rec.log.substr(0, rec.log.find('\n')), "header AC1015 ANSI_1252 4 6000");
    EXPECT_NE(rec.log.find("\nINSERT entities line"), std::string::npos);

    dxf::Result missing = dxf::read("no such drawing.dxf", rec);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.message, "No such file or directory");
}

}  // namespace
