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
// usage: gen MEGABYTES ASCII_OUT BINARY_OUT [VARIANT] [SEED]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

struct Writer {
    std::string ascii, binary;
    const char* eol = "\n";
    std::FILE* fa;
    std::FILE* fb;
    std::size_t written = 0;

    void flush(bool force) {
        if (force || ascii.size() > (1 << 20)) {
            std::fwrite(ascii.data(), 1, ascii.size(), fa);
            std::fwrite(binary.data(), 1, binary.size(), fb);
            written += ascii.size();
            ascii.clear();
            binary.clear();
        }
    }
    void code(int c) {
        char buf[16];
        int n = std::snprintf(buf, sizeof buf, "%3d", c);
        ascii.append(buf, static_cast<std::size_t>(n));
        ascii += eol;
        binary += static_cast<char>(c);
    }
    void str(int c, const std::string& v) {
        code(c);
        ascii += v;
        ascii += eol;
        binary += v;
        binary += '\0';
    }
    void real(int c, const std::string& text) {
        code(c);
        ascii += text;
        ascii += eol;
        double d = std::strtod(text.c_str(), nullptr);
        std::uint64_t u;
        std::memcpy(&u, &d, 8);
        for (int i = 0; i < 8; ++i) binary += static_cast<char>(u >> (8 * i) & 0xff);
    }
    void integer(int c, int v) {
        code(c);
        ascii += std::to_string(v);
        ascii += eol;
        auto u = static_cast<std::uint16_t>(v);
        binary += static_cast<char>(u & 0xff);
        binary += static_cast<char>(u >> 8);
    }
    void comment(const std::string& text) {
        ascii += "999";
        ascii += eol;
        ascii += text;
        ascii += eol;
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

const char* layer() {
    static const char* names[] = {"0", "WALLS", "PIPING", "STEEL", "ANNO", "GRID", "EQUIP", "CABLE"};
    return names[pick(8)];
}

void point3(Writer& w, int base) {
    w.real(10 + base, coord());
    w.real(20 + base, coord());
    w.real(30 + base, zcoord());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: gen MEGABYTES ASCII_OUT BINARY_OUT [VARIANT] [SEED]\n");
        return 2;
    }
    double mb = std::atof(argv[1]);
    std::string variant = argc > 4 ? argv[4] : "plain";
    rng.seed(argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 1);
    Writer w;
    w.fa = std::fopen(argv[2], "wb");
    w.fb = std::fopen(argv[3], "wb");
    if (!w.fa || !w.fb) return 1;
    if (variant == "crlf") w.eol = "\r\n";
    bool comments = variant == "comments";
    std::fwrite("AutoCAD Binary DXF\r\n\x1a", 1, 21, w.fb);
    std::fputc(0, w.fb);

    auto target = static_cast<std::size_t>(mb * 1e6);
    auto room = [&] { return w.written + w.ascii.size() < target; };
    if (variant == "sections") {
        while (room()) {
            w.str(0, "SECTION");
            w.str(2, "HEADER");
            w.flush(false);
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
        w.flush(true);
        std::string chunk(1 << 20, 'x');
        while (w.written < target) {
            std::fwrite(chunk.data(), 1, chunk.size(), w.fa);
            std::fwrite(chunk.data(), 1, chunk.size(), w.fb);
            w.written += chunk.size();
        }
        w.ascii += w.eol;
        w.binary += '\0';
    } else if (variant == "onlycomments") {
        w.str(0, "POINT");
        while (room()) {
            w.comment("a comment, and another, and another");
            w.flush(false);
        }
    } else if (variant == "emptystrings") {
        w.str(0, "TEXT");
        while (room()) {
            w.str(1, "");
            w.flush(false);
        }
    } else if (variant == "mesh") {
        w.str(0, "POLYLINE");
        w.integer(70, 16);
        w.integer(71, 1000);
        w.integer(72, 0);
        while (room()) {
            w.str(0, "VERTEX");
            point3(w, 0);
            w.flush(false);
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
            if (pick(4) == 0) w.integer(70, pick(16));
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
            w.integer(66, 1);
            if (mesh) {
                w.integer(70, 16);
                w.integer(71, nv / 4);
                w.integer(72, 4);
            } else {
                w.integer(70, pick(2));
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
        w.flush(false);
    }
    w.str(0, "ENDSEC");
    w.str(0, "EOF");
    w.flush(true);
    return std::fclose(w.fa) == 0 && std::fclose(w.fb) == 0 ? 0 : 1;
}
