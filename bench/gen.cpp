// Writes a large drawing for the benchmark, and its binary twin with the
// same doubles. Deterministic for a given seed: a typical mix of entities
// (mostly polyline vertices, then lines and faces), every entity on a layer,
// coordinates of 6 to 10 significant digits.
//
// Besides the typical mix (plain, crlf, comments), shapes that stress one
// path each, of the same size: one enormous line (longline), nothing but
// comments (onlycomments), empty strings (emptystrings), one mesh of N count
// 0 (mesh), and SECTION headers run after run (sections).
//
// With --form, the typical mix in today's codes instead: an R2000 drawing
// (HEADER, TABLES and BLOCKS with owners and subclass markers, entities with
// handles and some extended data, LWPOLYLINEs with bulges beside POLYLINEs,
// an OBJECTS section), its R12 and R13 binary twins, and the same entities
// in R12 codes (no handles, markers or extended data; each LWPOLYLINE as a
// POLYLINE with the same vertices) in ASCII and binary. The size is that of
// the R2000 ASCII drawing whichever forms are written, so every form holds
// the same entities.
//
// usage: gen MEGABYTES ASCII_OUT BINARY_OUT [VARIANT] [SEED]
//        gen --form FORM[,FORM...] MEGABYTES OUT... [SEED]
//        FORM: r2000, r12bin, r13bin, r12codes, r12codesbin; one OUT per FORM
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "groups/writer.h"

namespace {

using dxf::Form;
using dxf::GroupWriter;

// Writers whose forms go to files, a megabyte at a time.
struct Files {
    struct Out {
        GroupWriter* w;
        Form form;
        std::FILE* f;
    };
    std::vector<Out> outs;
    std::vector<GroupWriter*> writers;  // the first one's ASCII bytes are the size
    std::size_t written = 0;

    std::size_t size() const { return written + (*writers[0])[Form::ascii].size(); }
    void flush(bool force) {
        if (!force && (*writers[0])[Form::ascii].size() <= (1 << 20)) return;
        for (auto& o : outs) std::fwrite((*o.w)[o.form].data(), 1, (*o.w)[o.form].size(), o.f);
        written += (*writers[0])[Form::ascii].size();
        for (GroupWriter* w : writers) w->clear();
    }
    bool close() {
        bool ok = true;
        for (auto& o : outs) ok = std::fclose(o.f) == 0 && ok;
        return ok;
    }
};

std::mt19937_64 rng;

int pick(int n) { return static_cast<int>(rng() % static_cast<std::uint64_t>(n)); }

// 6 to 10 significant digits, 1 to 5 of them before the point; 30% negative.
std::string coord() {
    int sig = 6 + pick(5), whole = 1 + pick(5);
    std::string s;
    if (pick(10) < 3) s += '-';
    for (int i = 0; i < sig; ++i) {
        if (i == whole) s += '.';
        s += static_cast<char>('0' + (i == 0 ? 1 + pick(9) : pick(10)));
    }
    return s;
}

std::string zcoord() { return pick(10) < 4 ? "0.0" : coord(); }

const char* const kLayers[] = {"0", "WALLS", "PIPING", "STEEL", "ANNO", "GRID", "EQUIP", "CABLE"};

const char* layer() { return kLayers[pick(8)]; }

void point3(GroupWriter& w, int base) {
    w.real(10 + base, coord());
    w.real(20 + base, coord());
    w.real(30 + base, zcoord());
}

// The drawing in R12 codes with its classic binary twin, in one of the
// variants above.
int classic(int argc, char** argv) {
    double mb = std::atof(argv[1]);
    std::string variant = argc > 4 ? argv[4] : "plain";
    rng.seed(argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 1);
    GroupWriter w({Form::ascii, Form::classic}, variant == "crlf" ? "\r\n" : "\n");
    Files files;
    files.writers = {&w};
    std::FILE* fa = std::fopen(argv[2], "wb");
    std::FILE* fb = std::fopen(argv[3], "wb");
    if (!fa || !fb) return 1;
    files.outs = {{&w, Form::ascii, fa}, {&w, Form::classic, fb}};
    bool comments = variant == "comments";

    auto target = static_cast<std::size_t>(mb * 1e6);
    auto room = [&] { return files.size() < target; };
    if (variant == "sections") {
        while (room()) {
            w.str(0, "SECTION");
            w.str(2, "HEADER");
            files.flush(false);
        }
    }
    w.str(0, "SECTION");
    w.str(2, "HEADER");
    w.str(9, "$ACADVER");
    w.str(1, "AC1009");
    w.str(0, "ENDSEC");
    w.str(0, "SECTION");
    w.str(2, "ENTITIES");
    if (variant == "longline") {
        // One TEXT whose string is the whole file.
        w.str(0, "TEXT");
        w.code(1);
        files.flush(true);
        std::string chunk(1 << 20, 'x');
        while (files.written < target) {
            std::fwrite(chunk.data(), 1, chunk.size(), fa);
            std::fwrite(chunk.data(), 1, chunk.size(), fb);
            files.written += chunk.size();
        }
        w[Form::ascii] += w.eol();
        w[Form::classic] += '\0';
    } else if (variant == "onlycomments") {
        w.str(0, "POINT");
        while (room()) {
            w.comment("a comment, and another, and another");
            files.flush(false);
        }
    } else if (variant == "emptystrings") {
        w.str(0, "TEXT");
        while (room()) {
            w.str(1, "");
            files.flush(false);
        }
    } else if (variant == "mesh") {
        w.str(0, "POLYLINE");
        w.int16(70, 16);
        w.int16(71, 1000);
        w.int16(72, 0);
        while (room()) {
            w.str(0, "VERTEX");
            point3(w, 0);
            files.flush(false);
        }
        w.str(0, "SEQEND");
    }
    // Shares of entities other than vertices; a polyline brings about 28
    // vertices and its SEQEND, so vertices make a little over half.
    while (variant != "longline" && variant != "onlycomments" && variant != "emptystrings" &&
           variant != "mesh" && room()) {
        int r = pick(45);
        if (r < 13) {
            w.str(0, "LINE");
            w.str(8, layer());
            point3(w, 0);
            point3(w, 1);
        } else if (r < 25) {
            w.str(0, "3DFACE");
            w.str(8, layer());
            for (int k = 0; k < 4; ++k) point3(w, k);
            if (pick(4) == 0) w.int16(70, static_cast<std::int16_t>(pick(16)));
        } else if (r < 29) {
            w.str(0, "CIRCLE");
            w.str(8, layer());
            point3(w, 0);
            w.real(40, coord());
        } else if (r < 33) {
            w.str(0, "POINT");
            w.str(8, layer());
            point3(w, 0);
        } else if (r < 37) {
            w.str(0, "TEXT");
            w.str(8, layer());
            point3(w, 0);
            w.real(40, "2.5");
            w.str(1, "TAG-" + std::to_string(pick(100000)));
        } else if (r < 39) {
            w.str(0, "ARC");
            w.str(8, layer());
            point3(w, 0);
            w.real(40, coord());
            w.real(50, "0.0");
            w.real(51, "90.0");
        } else {
            bool mesh = pick(20) == 0;
            int nv = 20 + pick(17);
            const char* lay = layer();
            w.str(0, "POLYLINE");
            w.str(8, lay);
            w.int16(66, 1);
            if (mesh) {
                w.int16(70, 16);
                w.int16(71, static_cast<std::int16_t>(nv / 4));
                w.int16(72, 4);
            } else {
                w.int16(70, static_cast<std::int16_t>(pick(2)));
            }
            for (int v = 0; v < nv; ++v) {
                w.str(0, "VERTEX");
                w.str(8, lay);
                point3(w, 0);
                if (!mesh && pick(8) == 0) w.real(42, "0.41421356");
            }
            w.str(0, "SEQEND");
            w.str(8, lay);
        }
        // Inside the entity just written: a comment right after the section
        // header would make the file malformed.
        if (comments) w.comment("generated entity, annotated by a script that likes comments");
        files.flush(false);
    }
    w.str(0, "ENDSEC");
    w.str(0, "EOF");
    files.flush(true);
    return files.close() ? 0 : 1;
}

// Today's drawing and, group by group in step, the same entities in R12
// codes. `both` groups go into the two; `now` and `old` into one.
struct Twin {
    GroupWriter& now;
    GroupWriter& old;
    unsigned handle = 0x100;

    std::string next_handle() {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%X", handle++);
        return buf;
    }
    void str(int c, std::string_view v) {
        now.str(c, v);
        old.str(c, v);
    }
    void real(int c, std::string_view v) {
        now.real(c, v);
        old.real(c, v);
    }
    void int16(int c, int v) {
        now.int16(c, static_cast<std::int16_t>(v));
        old.int16(c, static_cast<std::int16_t>(v));
    }
    void point3(int base) {
        real(10 + base, coord());
        real(20 + base, coord());
        real(30 + base, zcoord());
    }
    // An entity's first groups: its kind; then, in today's codes, its
    // handle, its owner (the model space), the entity marker, and after its
    // layer the marker of its kind.
    void head(const char* kind, const char* lay, const char* marker) {
        str(0, kind);
        now.str(5, next_handle());
        now.str(330, "1F");
        now.str(100, "AcDbEntity");
        str(8, lay);
        if (marker) now.str(100, marker);
    }
    // Extended data on about one entity in eight.
    void xdata() {
        if (pick(8)) return;
        now.str(1001, "DXF_GEN");
        now.str(1000, "inspected " + std::to_string(pick(10000)));
        now.real(1040, coord());
    }
    void table(const char* name, const char* h, int count) {
        str(0, "TABLE");
        str(2, name);
        now.str(5, h);
        now.str(330, "0");
        now.str(100, "AcDbSymbolTable");
        int16(70, count);
    }
    void record(const char* kind, const char* owner, const char* marker) {
        str(0, kind);
        now.str(5, next_handle());
        now.str(330, owner);
        now.str(100, "AcDbSymbolTableRecord");
        now.str(100, marker);
    }
};

const char* bulge() {
    static const char* const values[] = {"0.41421356", "-0.41421356", "1.0", "-0.26794919", "0.19891237"};
    return values[pick(5)];
}

void header(Twin& t) {
    t.str(0, "SECTION");
    t.str(2, "HEADER");
    t.str(9, "$ACADVER");
    t.now.str(1, "AC1015");
    t.old.str(1, "AC1009");
    t.now.str(9, "$DWGCODEPAGE");
    t.now.str(3, "ANSI_1252");
    for (const char* v : {"$INSBASE", "$EXTMIN", "$EXTMAX"}) {
        t.str(9, v);
        t.real(10, "0.0");
        t.real(20, "0.0");
        t.real(30, "0.0");
    }
    t.now.str(9, "$HANDSEED");
    t.now.str(5, "FFFFFFF");
    t.now.str(9, "$INSUNITS");
    t.now.int16(70, 4);
    t.now.str(9, "$LWDISPLAY");
    t.now.boolean(290, 0);
    t.str(0, "ENDSEC");

    t.str(0, "SECTION");
    t.str(2, "TABLES");
    t.table("LTYPE", "5", 1);
    t.record("LTYPE", "5", "AcDbLinetypeTableRecord");
    t.str(2, "CONTINUOUS");
    t.int16(70, 0);
    t.str(3, "Solid line");
    t.int16(72, 65);
    t.int16(73, 0);
    t.real(40, "0.0");
    t.str(0, "ENDTAB");
    t.table("LAYER", "2", 8);
    for (int i = 0; i < 8; ++i) {
        t.record("LAYER", "2", "AcDbLayerTableRecord");
        t.str(2, kLayers[i]);
        t.int16(70, 0);
        t.int16(62, i + 1);
        t.str(6, "CONTINUOUS");
        t.now.int16(370, -3);
        t.now.str(390, "F");
    }
    t.str(0, "ENDTAB");
    // Block records are new in R13.
    t.now.str(0, "TABLE");
    t.now.str(2, "BLOCK_RECORD");
    t.now.str(5, "1");
    t.now.str(330, "0");
    t.now.str(100, "AcDbSymbolTable");
    t.now.int16(70, 2);
    for (const char* space : {"*Model_Space", "*Paper_Space"}) {
        t.now.str(0, "BLOCK_RECORD");
        t.now.str(5, space[1] == 'M' ? "1F" : "1B");
        t.now.str(330, "1");
        t.now.str(100, "AcDbSymbolTableRecord");
        t.now.str(100, "AcDbBlockTableRecord");
        t.now.str(2, space);
        t.now.str(340, space[1] == 'M' ? "22" : "1E");
    }
    t.now.str(0, "ENDTAB");
    t.str(0, "ENDSEC");

    t.str(0, "SECTION");
    t.str(2, "BLOCKS");
    for (const char* space : {"*Model_Space", "*Paper_Space"}) {
        const char* owner = space[1] == 'M' ? "1F" : "1B";
        std::string old_name = space[1] == 'M' ? "$MODEL_SPACE" : "$PAPER_SPACE";
        t.str(0, "BLOCK");
        t.now.str(5, t.next_handle());
        t.now.str(330, owner);
        t.now.str(100, "AcDbEntity");
        t.str(8, "0");
        t.now.str(100, "AcDbBlockBegin");
        t.now.str(2, space);
        t.old.str(2, old_name);
        t.int16(70, 0);
        t.real(10, "0.0");
        t.real(20, "0.0");
        t.real(30, "0.0");
        t.now.str(3, space);
        t.old.str(3, old_name);
        t.str(1, "");
        t.str(0, "ENDBLK");
        t.now.str(5, t.next_handle());
        t.now.str(330, owner);
        t.now.str(100, "AcDbEntity");
        t.str(8, "0");
        t.now.str(100, "AcDbBlockEnd");
    }
    t.str(0, "ENDSEC");
}

void objects(GroupWriter& w) {
    w.str(0, "SECTION");
    w.str(2, "OBJECTS");
    w.str(0, "DICTIONARY");
    w.str(5, "C");
    w.str(330, "0");
    w.str(100, "AcDbDictionary");
    w.int16(281, 1);
    w.str(3, "ACAD_GROUP");
    w.str(350, "D");
    w.str(3, "DXF_GEN");
    w.str(350, "E");
    w.str(0, "DICTIONARY");
    w.str(5, "D");
    w.str(102, "{ACAD_REACTORS");
    w.str(330, "C");
    w.str(102, "}");
    w.str(330, "C");
    w.str(100, "AcDbDictionary");
    w.int16(281, 1);
    w.str(0, "XRECORD");
    w.str(5, "E");
    w.str(102, "{ACAD_REACTORS");
    w.str(330, "C");
    w.str(102, "}");
    w.str(330, "C");
    w.str(100, "AcDbXrecord");
    w.int16(280, 1);
    w.str(1, "benchmark drawing");
    w.real(40, "2.5");
    w.int32(90, 123456);
    w.int64(160, 1234567890123);
    w.boolean(290, 1);
    w.chunk(310, std::string_view("\x01\x02\xfe\xff" "dxf", 7));
    w.int32(420, 16711680);
    w.str(1001, "DXF_GEN");
    w.int16(1070, 3);
    w.int32(1071, 70000);
    w.str(0, "ENDSEC");
}

int modern(int argc, char** argv) {
    std::vector<std::string> forms;
    for (std::string_view s = argv[2];;) {
        auto comma = s.find(',');
        forms.emplace_back(s.substr(0, comma));
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    int outs = static_cast<int>(forms.size());
    if (argc != 4 + outs && argc != 5 + outs) {
        std::fprintf(stderr, "gen --form: one output name per form, then an optional seed\n");
        return 2;
    }
    double mb = std::atof(argv[3]);
    rng.seed(argc > 4 + outs ? std::strtoull(argv[4 + outs], nullptr, 10) : 1);

    // Every form is made, whichever are written out: the R2000 ASCII form
    // is the measure of the size.
    GroupWriter now({Form::ascii, Form::r12, Form::r13}), old({Form::ascii, Form::classic});
    Files files;
    files.writers = {&now, &old};
    // Each form's writer and form, all checked before any file is made.
    std::vector<std::pair<GroupWriter*, Form>> chosen;
    for (const auto& name : forms) {
        if (name == "r2000") chosen.emplace_back(&now, Form::ascii);
        else if (name == "r12bin") chosen.emplace_back(&now, Form::r12);
        else if (name == "r13bin") chosen.emplace_back(&now, Form::r13);
        else if (name == "r12codes") chosen.emplace_back(&old, Form::ascii);
        else if (name == "r12codesbin") chosen.emplace_back(&old, Form::classic);
        else {
            std::fprintf(stderr, "gen: unknown form '%s'\n", name.c_str());
            return 2;
        }
    }
    for (int i = 0; i < outs; ++i) {
        std::FILE* f = std::fopen(argv[4 + i], "wb");
        if (!f) return 1;
        auto [w, form] = chosen[static_cast<std::size_t>(i)];
        files.outs.push_back({w, form, f});
    }
    Twin t{now, old};
    header(t);
    t.str(0, "SECTION");
    t.str(2, "ENTITIES");
    auto target = static_cast<std::size_t>(mb * 1e6);
    // The shares of the typical mix above; half the plain polylines are
    // LWPOLYLINEs.
    while (files.size() < target) {
        int r = pick(45);
        const char* lay = layer();
        if (r < 13) {
            t.head("LINE", lay, "AcDbLine");
            t.point3(0);
            t.point3(1);
        } else if (r < 25) {
            t.head("3DFACE", lay, "AcDbFace");
            for (int k = 0; k < 4; ++k) t.point3(k);
            if (pick(4) == 0) t.int16(70, pick(16));
        } else if (r < 29) {
            t.head("CIRCLE", lay, "AcDbCircle");
            t.point3(0);
            t.real(40, coord());
        } else if (r < 33) {
            t.head("POINT", lay, "AcDbPoint");
            t.point3(0);
        } else if (r < 37) {
            t.head("TEXT", lay, "AcDbText");
            t.point3(0);
            t.real(40, "2.5");
            t.str(1, "TAG-" + std::to_string(pick(100000)));
            t.now.str(100, "AcDbText");
        } else if (r < 39) {
            t.head("ARC", lay, "AcDbCircle");
            t.point3(0);
            t.real(40, coord());
            t.now.str(100, "AcDbArc");
            t.real(50, "0.0");
            t.real(51, "90.0");
        } else {
            bool mesh = pick(20) == 0;
            bool light = !mesh && pick(2) == 0;
            int nv = 20 + pick(17);
            int flags = pick(2);
            if (light) {
                std::string elevation = pick(3) == 0 ? coord() : "0.0";
                t.now.str(0, "LWPOLYLINE");
                t.now.str(5, t.next_handle());
                t.now.str(330, "1F");
                t.now.str(100, "AcDbEntity");
                t.now.str(8, lay);
                t.now.str(100, "AcDbPolyline");
                t.now.int32(90, nv);
                t.now.int16(70, static_cast<std::int16_t>(flags));
                t.now.real(43, "0.0");
                if (elevation != "0.0") t.now.real(38, elevation);
                t.old.str(0, "POLYLINE");
                t.old.str(8, lay);
                t.old.int16(66, 1);
                t.old.real(10, "0.0");
                t.old.real(20, "0.0");
                t.old.real(30, elevation);
                t.old.int16(70, static_cast<std::int16_t>(flags));
                for (int v = 0; v < nv; ++v) {
                    std::string x = coord(), y = coord();
                    const char* b = pick(4) == 0 ? bulge() : nullptr;
                    t.now.real(10, x);
                    t.now.real(20, y);
                    if (b) t.now.real(42, b);
                    t.old.str(0, "VERTEX");
                    t.old.str(8, lay);
                    t.old.real(10, x);
                    t.old.real(20, y);
                    t.old.real(30, elevation);
                    if (b) t.old.real(42, b);
                }
                t.old.str(0, "SEQEND");
                t.old.str(8, lay);
                t.xdata();
            } else {
                t.head("POLYLINE", lay, mesh ? "AcDbPolygonMesh" : "AcDb2dPolyline");
                t.int16(66, 1);
                t.real(10, "0.0");
                t.real(20, "0.0");
                t.real(30, "0.0");
                if (mesh) {
                    t.int16(70, 16);
                    t.int16(71, nv / 4);
                    t.int16(72, 4);
                } else {
                    t.int16(70, flags);
                }
                t.xdata();
                for (int v = 0; v < nv; ++v) {
                    t.head("VERTEX", lay, "AcDbVertex");
                    t.now.str(100, mesh ? "AcDbPolygonMeshVertex" : "AcDb2dVertex");
                    t.point3(0);
                    if (!mesh && pick(8) == 0) t.real(42, bulge());
                    if (mesh) t.int16(70, 64);
                }
                t.head("SEQEND", lay, nullptr);
            }
            files.flush(false);
            continue;
        }
        t.xdata();
        files.flush(false);
    }
    t.str(0, "ENDSEC");
    objects(t.now);
    t.str(0, "EOF");
    files.flush(true);
    return files.close() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--form") {
        if (argc >= 5) return modern(argc, argv);
        argc = 0;  // the usage text
    }
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: gen MEGABYTES ASCII_OUT BINARY_OUT [VARIANT] [SEED]\n"
                     "       gen --form FORM[,FORM...] MEGABYTES OUT... [SEED]\n"
                     "       FORM: r2000, r12bin, r13bin, r12codes, r12codesbin; one OUT per FORM\n");
        return 2;
    }
    return classic(argc, argv);
}
