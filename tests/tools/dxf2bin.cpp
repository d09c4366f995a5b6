// Writes the binary twin of an ASCII drawing: the sentinel and its four
// lead-in bytes, then each group as a code byte and a NUL-terminated string,
// a little-endian double or a little-endian 16-bit integer. The ASCII side
// is read as the tool reads it (carriage returns dropped, input ending at
// the first Ctrl-Z, a line's text ending at its first NUL), but converted
// with the C library alone, so the tool's own conversions are not trusted.
//
// usage: dxf2bin IN OUT. Exit 0 and the number of comments left out (they
// have no binary form) on standard output; exit 2 when IN is not a sequence
// of well-formed groups.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool to_long(const std::string& s, long lo, long hi, long& v) {
    return std::sscanf(s.c_str(), "%ld", &v) == 1 && v >= lo && v <= hi;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dxf2bin IN OUT\n");
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return 1;
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::string text;
    for (char c : raw) {
        if (c == '\x1a') break;
        if (c != '\r') text += c;
    }
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t lf = text.find('\n', at);
        std::size_t stop = lf == std::string::npos ? text.size() : lf;
        std::string line = text.substr(at, stop - at);
        lines.push_back(line.substr(0, line.find('\0')));
        at = stop + 1;
    }
    if (lines.size() % 2) return 2;

    std::string out("AutoCAD Binary DXF\r\n\x1a", 21);
    out += '\0';
    int comments = 0;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        long code;
        if (!to_long(lines[i], 0, 999, code)) return 2;
        const std::string& value = lines[i + 1];
        if (code == 999) {
            ++comments;
            continue;
        }
        if (code > 255) return 2;
        out += static_cast<char>(code);
        if (code <= 9) {
            out += value;
            out += '\0';
        } else if (code <= 59 || (code >= 210 && code <= 239)) {
            double d;
            if (std::sscanf(value.c_str(), "%lf", &d) != 1) return 2;
            std::uint64_t u;
            static_assert(sizeof u == sizeof d);
            __builtin_memcpy(&u, &d, sizeof d);
            for (int b = 0; b < 8; ++b) out += static_cast<char>(u >> (8 * b) & 0xff);
        } else if (code <= 79) {
            long v;
            if (!to_long(value, -32768, 32767, v)) return 2;
            auto u = static_cast<std::uint16_t>(v);
            out += static_cast<char>(u & 0xff);
            out += static_cast<char>(u >> 8);
        } else {
            return 2;
        }
    }
    std::ofstream o(argv[2], std::ios::binary);
    o << out;
    if (!o) return 1;
    std::printf("%d\n", comments);
    return 0;
}
