// Property fuzz target for the modern mode: the fuzzer's bytes become a
// sequence of well-formed groups of today's code table (handles, subclass
// markers, extended data, LWPOLYLINEs, polyface meshes, sections in any
// order), written in the ASCII form, the R12 binary form and the R13 binary
// form. The three runs of `dxf -m` must print the same report (the ASCII one
// less its comment lines, which binary has no way to hold), end with the same
// status, and, when that is 0, write the same error stream. Only the place
// of an error differs between the forms: a line in ASCII, an offset in
// binary.
//
// Input layout: a lead byte (bit 0: start with SECTION/ENTITIES, else with
// one code 0 group; bit 1: escape every code of the R12 form), then
// operations, each a byte and its operands; a value takes the bytes it
// needs, and bytes past the end read as 0.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "driver/run.h"
#include "groups/writer.h"

namespace {

using dxf::Form;

enum class Kind { string, real, int16, int32, int64, boolean, chunk };

struct Row {
    int lo, hi;
    Kind kind;
};

// The modern code table, written out here on its own so the target does not
// trust the tool's copy.
constexpr Row kTable[] = {
    {0, 9, Kind::string},        {10, 59, Kind::real},       {60, 79, Kind::int16},
    {90, 99, Kind::int32},       {100, 102, Kind::string},   {105, 105, Kind::string},
    {110, 149, Kind::real},      {160, 169, Kind::int64},    {170, 179, Kind::int16},
    {210, 239, Kind::real},      {270, 289, Kind::int16},    {290, 299, Kind::boolean},
    {300, 309, Kind::string},    {310, 319, Kind::chunk},    {320, 329, Kind::string},
    {330, 369, Kind::string},    {370, 389, Kind::int16},    {390, 399, Kind::string},
    {400, 409, Kind::int16},     {410, 419, Kind::string},   {420, 429, Kind::int32},
    {430, 439, Kind::string},    {440, 459, Kind::int32},    {460, 469, Kind::real},
    {470, 479, Kind::string},    {480, 481, Kind::string},   {1000, 1003, Kind::string},
    {1004, 1004, Kind::chunk},   {1005, 1009, Kind::string}, {1010, 1059, Kind::real},
    {1060, 1070, Kind::int16},   {1071, 1071, Kind::int32},
};
constexpr std::size_t kXdataRows = 6;  // the last six rows

// Codes that reports print or that steer the structure, to be met often.
constexpr int kReportCodes[] = {0,  1,  2,  8,  10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 38, 39,
                                40, 41, 42, 43, 50, 51, 62, 66, 70, 71, 72, 73, 74, 75, 90, 91, 210, 220,
                                230, 211, 1010, 1020, 1030, 100, 330, 5};

const Row* row_of(int code) {
    for (const Row& r : kTable)
        if (code >= r.lo && code <= r.hi) return &r;
    return nullptr;
}

template <std::size_t N>
constexpr std::string_view pick(const std::string_view (&list)[N], std::uint8_t b) {
    return list[b % N];
}

constexpr std::string_view kKinds[] = {
    "SECTION", "ENDSEC",     "EOF",    "LINE",   "POINT",     "CIRCLE", "ARC",        "TEXT",
    "POLYLINE", "VERTEX",    "SEQEND", "3DFACE", "LWPOLYLINE", "INSERT", "ATTRIB",    "ATTDEF",
    "SHAPE",   "DIMENSION",  "MTEXT",  "HATCH",  "line",      "TEXT ",  "TABLE",      "ENDTAB",
    "BLOCK",   "ENDBLK",     "DICTIONARY", "XRECORD"};
constexpr std::string_view kSections[] = {"ENTITIES", "HEADER", "TABLES", "BLOCKS",
                                          "OBJECTS",  "CLASSES", "entities", "ENTITIES "};
constexpr std::string_view kMarkers[] = {"AcDbEntity", "AcDbLine",    "AcDbPolyline", "AcDbText",
                                         "AcDbCircle", "AcDbArc",     "AcDb2dPolyline", "AcDbVertex",
                                         "AcDbFace",   "AcDbPoint",   "AcDbSymbolTable"};
constexpr std::string_view kHandles[] = {"0", "1F", "2A", "C", "FFFF", "not a handle", ""};
constexpr std::string_view kLayers[] = {"0", "WALLS", "Defpoints"};
constexpr std::string_view kApps[] = {"ACAD", "DXF_GEN", "PE_URL"};
constexpr std::string_view kBraces[] = {"{", "}", "{ACAD_REACTORS", "{ACAD_XDICTIONARY"};
constexpr std::string_view kVariables[] = {"$ACADVER", "$INSUNITS", "$HANDSEED", "$EXTMIN"};
constexpr std::string_view kTexts[] = {"AC1015", "AC1009", "AC1032", "Hello", "", " ", "x\"y\\z", "CONTINUOUS"};

// Where a comment would itself be a fault in ASCII and so would part the
// twins: right after a SECTION, and first in an ENTITIES section.
enum class Place { free, after_section, entities_begin };

struct Gen {
    const std::uint8_t* p;
    std::size_t n;
    dxf::GroupWriter w{{Form::ascii, Form::r12, Form::r13}};
    bool escape_all = false;
    Place place = Place::free;

    std::uint8_t take() {
        if (!n) return 0;
        --n;
        return *p++;
    }
    std::uint64_t take_le(int width) {
        std::uint64_t u = 0;
        for (int i = 0; i < width; ++i) u |= std::uint64_t{take()} << (8 * i);
        return u;
    }

    void before(int code, std::string_view text = {}) {
        if (escape_all) w.escape_next();
        if (code == 0 && text == "SECTION") {
            place = Place::after_section;
        } else if (code == 2 && text == "ENTITIES" && place == Place::after_section) {
            place = Place::entities_begin;
        } else {
            place = Place::free;
        }
    }

    // A line's worth of bytes: no line feed, no NUL, and no carriage return
    // at its end, which the ASCII reader would drop.
    std::string raw() {
        std::string s;
        for (std::size_t len = take(); len && n; --len) {
            char c = static_cast<char>(take());
            if (c != '\n' && c != '\0') s += c;
        }
        while (!s.empty() && s.back() == '\r') s.pop_back();
        return s;
    }
    std::string text_for(int code) {
        std::uint8_t b = take();
        if (b >= 0xC0) return raw();
        if (code == 0) return std::string(pick(kKinds, b));
        if (code == 2) return std::string(pick(kSections, b));
        if (code == 100) return std::string(pick(kMarkers, b));
        if (code == 8) return std::string(pick(kLayers, b));
        if (code == 9) return std::string(pick(kVariables, b));
        if (code == 1001) return std::string(pick(kApps, b));
        if (code == 102 || code == 1002) return std::string(pick(kBraces, b));
        if (code == 5 || code == 105 || (code >= 320 && code <= 369) || (code >= 390 && code <= 399) ||
            code == 480 || code == 481 || code == 1005)
            return std::string(pick(kHandles, b));
        return std::string(pick(kTexts, b));
    }
    double real_value() {
        std::uint8_t k = take();
        if (k < 0xC0) return (k - 96) / 8.0;  // exact in both forms
        double v = std::bit_cast<double>(take_le(8));
        // Neither form holds an infinity or a NaN: drop the top exponent bit.
        if (!std::isfinite(v)) v = std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) & ~(1ULL << 62));
        return v;
    }

    void str(int code, std::string_view v) {
        before(code, v);
        w.str(code, v);
    }
    void real(int code, double v) {
        before(code);
        w.real(code, v);
    }
    void int16(int code, int v) {
        before(code);
        w.int16(code, static_cast<std::int16_t>(v));
    }
    void int32(int code, std::int32_t v) {
        before(code);
        w.int32(code, v);
    }

    // One group of code c with a value of its class from the input.
    void group(int c, Kind kind) {
        switch (kind) {
        case Kind::string: str(c, text_for(c)); break;
        case Kind::real: real(c, real_value()); break;
        case Kind::int16: int16(c, static_cast<std::int16_t>(take_le(2))); break;
        case Kind::int32: int32(c, static_cast<std::int32_t>(take_le(4))); break;
        case Kind::int64:
            before(c);
            w.int64(c, static_cast<std::int64_t>(take_le(8)));
            break;
        case Kind::boolean:
            before(c);
            w.boolean(c, take());
            break;
        case Kind::chunk: {
            std::string bytes;
            for (std::size_t len = take(); len && n; --len) bytes += static_cast<char>(take());
            before(c);
            w.chunk(c, bytes);
            break;
        }
        }
    }
    void group_from_row(const Row& r) { group(r.lo + take() % (r.hi - r.lo + 1), r.kind); }

    void comment() {
        std::string text = text_for(999);
        if (place == Place::free) w.comment(text);
    }

    void head(std::string_view kind, std::uint8_t f, std::string_view marker) {
        str(0, kind);
        if (f & 1) str(5, text_for(5));
        if (f & 2) str(330, text_for(330));
        if (f & 4) str(100, "AcDbEntity");
        if (f & 8) str(8, text_for(8));
        if (f & 16) str(100, marker);
    }

    void lwpolyline() {
        std::uint8_t f = take();
        head("LWPOLYLINE", f & 1 ? 0x1F : 0, "AcDbPolyline");
        int nv = take() % 12;
        std::uint8_t d = take();
        int count = nv + (d < 0xF0 ? 0 : d - 0xF8);  // now and then a wrong count
        if (f & 2) int32(90, count);
        if (f & 8) int16(70, take() & 0x81);
        if (f & 16) real(38, real_value());
        if (f & 32) real(39, real_value());
        if (f & 64) {
            real(210, real_value());
            real(220, real_value());
            real(230, real_value());
        }
        for (int i = 0; i < nv; ++i) {
            std::uint8_t v = take();
            real(10, real_value());
            if (v & 32 && v & 2) real(42, real_value());  // before its 20
            if (v & 1) real(20, real_value());
            if (v & 2 && !(v & 32)) real(42, real_value());
            if (v & 4) real(40, real_value());
            if (v & 8) real(41, real_value());
            if (v & 16) int32(91, static_cast<std::int32_t>(take_le(4)));
        }
        if (f & 4) int32(90, count);
    }

    void polyline() {
        static constexpr int kFlags[] = {0, 1, 8, 16, 17, 64, 65, 128};
        static constexpr int kSurfaces[] = {0, 5, 6, 8};
        std::uint8_t f = take();
        head("POLYLINE", take(), "AcDb3dPolyline");
        int16(66, 1);
        int16(70, kFlags[f % 8]);
        int16(71, take() % 6);
        int16(72, take() % 6);
        if (f & 8) int16(75, kSurfaces[(f >> 4) % 4]);
        for (int i = take() % 10; i > 0; --i) {
            std::uint8_t v = take();
            str(0, "VERTEX");
            if (v & 16) str(8, text_for(8));
            real(10, real_value());
            real(20, real_value());
            real(30, real_value());
            if (v & 1) real(42, real_value());
            int16(70, (v >> 1 & 3) * 64);
            if (v & 8)
                for (int c = 71; c <= 74; ++c) int16(c, static_cast<std::int8_t>(take()));
        }
        if (take() & 1) str(0, "SEQEND");
    }

    void xdata() {
        str(1001, text_for(1001));
        for (int i = take() % 8; i > 0; --i) group_from_row(kTable[std::size(kTable) - kXdataRows + take() % kXdataRows]);
    }

    void build() {
        std::uint8_t lead = take();
        escape_all = lead & 2;
        if (lead & 1) {
            str(0, "SECTION");
            str(2, "ENTITIES");
        } else {
            // The R13 form tells itself from the R12 form by a first code of 0.
            str(0, text_for(0));
        }
        while (n) {
            std::uint8_t op = take();
            switch (op % 11) {
            case 0:
            case 1: group_from_row(kTable[take() % std::size(kTable)]); break;
            case 2: {
                int c = kReportCodes[take() % std::size(kReportCodes)];
                group(c, row_of(c)->kind);
                break;
            }
            case 3: {
                int c = static_cast<int>(take_le(2));
                if (const Row* r = row_of(c)) group(c, r->kind);
                break;
            }
            case 4: comment(); break;
            case 5:
                str(0, "SECTION");
                str(2, text_for(2));
                break;
            case 6: str(0, take() % 4 == 3 ? "EOF" : "ENDSEC"); break;
            case 7: {
                std::string kind = text_for(0);
                std::uint8_t f = take();
                head(kind, f, pick(kMarkers, take()));
                break;
            }
            case 8: lwpolyline(); break;
            case 9: polyline(); break;
            default: xdata(); break;
            }
        }
    }
};

struct Output {
    std::string out, err;
    int status;
};

Output run(std::string_view drawing, int argc, const char* const* argv) {
    dxf::MemoryOpener opener(drawing);
    dxf::StringSink out, err;
    int status;
    {
        dxf::Console con(out, err);
        status = dxf::run(argc, argv, opener, con);
    }
    return {out.data, err.data, status};
}

Output run_modern(std::string_view drawing) {
    const char* argv[] = {"dxf", "-m", "in"};
    return run(drawing, 3, argv);
}

// Until the tool has the modern mode, `dxf -m` names a drawing and there is
// nothing to check; the usage text of `dxf -m` alone tells the mode is there.
bool have_modern_mode() {
    static const bool have = [] {
        const char* argv[] = {"dxf", "-m"};
        Output o = run("", 2, argv);
        bool yes = o.status == 1 && o.out.starts_with("usage: dxf [-m");
        if (!yes) std::fprintf(stderr, "fuzz_modern_twin: no modern mode in this build, nothing checked\n");
        return yes;
    }();
    return have;
}

std::string without_comments(const std::string& report) {
    std::string out;
    for (std::size_t at = 0; at < report.size();) {
        std::size_t lf = report.find('\n', at);
        std::size_t stop = lf == std::string::npos ? report.size() : lf + 1;
        std::string_view line(report.data() + at, stop - at);
        if (!line.starts_with("Comment: ")) out += line;
        at = stop;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!have_modern_mode()) return 0;
    Gen g{data, size};
    g.build();
    const std::string& ascii = g.w[Form::ascii];
    Output a = run_modern(ascii), b = run_modern(g.w[Form::r12]), c = run_modern(g.w[Form::r13]);
    std::string a_out = without_comments(a.out);
    bool same = a_out == b.out && a_out == c.out && a.status == b.status && a.status == c.status &&
                (a.status != 0 || (a.err == b.err && a.err == c.err));
    if (!same) {
        std::fprintf(stderr, "the ASCII, R12 binary and R13 binary twins differ\n");
        if (ascii.size() < 8192) std::fprintf(stderr, "--- the ASCII drawing\n%s", ascii.c_str());
        const char* names[] = {"ascii", "r12 binary", "r13 binary"};
        const Output* outs[] = {&a, &b, &c};
        for (int i = 0; i < 3; ++i)
            std::fprintf(stderr, "--- %s: status %d\n--- stdout\n%s--- stderr\n%s", names[i], outs[i]->status,
                         outs[i]->out.c_str(), outs[i]->err.c_str());
        __builtin_trap();
    }
    return 0;
}
