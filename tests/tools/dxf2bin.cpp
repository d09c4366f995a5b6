// Writes the binary twin of an ASCII drawing, the reference the golden cases
// hold the tool's binary readers to. It reads and converts with the C
// library alone, so none of the tool's own conversions are trusted.
//
// usage: dxf2bin IN OUT
//   The classic twin: the sentinel and its four lead-in bytes, then each
//   group as a code byte and a NUL-terminated string, a little-endian double
//   or a little-endian 16-bit integer. IN is read as the classic report reads
//   it (carriage returns dropped, input ending at the first Ctrl-Z, a line's
//   text ending at its first NUL), with the classic codes only.
// usage: dxf2bin --form r12 [--escape-all] IN OUT | dxf2bin --form r13 IN OUT
//   The twin of a drawing of today's codes, read with the modern rules: a
//   line ends at LF, less one CR before it (or at the end of a last line
//   without LF); a UTF-8 byte-order mark at the start is skipped; a Ctrl-Z
//   at the start of a code line ends the input; numbers are strict; the
//   group `0 EOF` is the last one written. r12 writes codes 0..254 as one
//   byte and every other code (every code with --escape-all) as 255 and two
//   bytes little-endian; r13 writes every code as two bytes.
//
// Exit 0 and the number of comments left out (they have no binary form) on
// standard output; exit 2 and no twin when IN is not a sequence of
// well-formed groups, when a value has no binary form (a string holding a
// NUL, a chunk over 255 bytes), or when the twin's first record would make a
// reader take it for the other binary form; exit 1 on a usage or file error.
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool to_long(const std::string& s, long lo, long hi, long& v) {
    return std::sscanf(s.c_str(), "%ld", &v) == 1 && v >= lo && v <= hi;
}

int classic(const char* in_path, const char* out_path) {
    std::ifstream in(in_path, std::ios::binary);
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
    std::ofstream o(out_path, std::ios::binary);
    o << out;
    if (!o) return 1;
    std::printf("%d\n", comments);
    return 0;
}

// ---- the modern forms ----

enum class Kind { none, string, real, int16, int32, int64, boolean, chunk, comment };

struct Range {
    long long lo, hi;
    Kind kind;
};

// Handles are strings here: their text is written as it stands.
constexpr Range kTable[] = {
    {0, 9, Kind::string},       {10, 59, Kind::real},       {60, 79, Kind::int16},
    {90, 99, Kind::int32},      {100, 102, Kind::string},   {105, 105, Kind::string},
    {110, 149, Kind::real},     {160, 169, Kind::int64},    {170, 179, Kind::int16},
    {210, 239, Kind::real},     {270, 289, Kind::int16},    {290, 299, Kind::boolean},
    {300, 309, Kind::string},   {310, 319, Kind::chunk},    {320, 369, Kind::string},
    {370, 389, Kind::int16},    {390, 399, Kind::string},   {400, 409, Kind::int16},
    {410, 419, Kind::string},   {420, 429, Kind::int32},    {430, 439, Kind::string},
    {440, 459, Kind::int32},    {460, 469, Kind::real},     {470, 479, Kind::string},
    {480, 481, Kind::string},   {999, 999, Kind::comment},  {1000, 1003, Kind::string},
    {1004, 1004, Kind::chunk},  {1005, 1009, Kind::string}, {1010, 1059, Kind::real},
    {1060, 1070, Kind::int16},  {1071, 1071, Kind::int32},
};

Kind kind_of(long long code) {
    for (const Range& r : kTable)
        if (code >= r.lo && code <= r.hi) return r.kind;
    return Kind::none;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// Optional blanks, an optional sign, decimal digits, optional blanks.
bool strict_integer(std::string_view line, long long lo, long long hi, long long& v) {
    std::string t(trim_blanks(line));
    std::size_t d = !t.empty() && (t[0] == '+' || t[0] == '-');
    if (d == t.size()) return false;
    for (std::size_t i = d; i < t.size(); ++i)
        if (!digit(t[i])) return false;
    errno = 0;
    char* end;
    v = std::strtoll(t.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && v >= lo && v <= hi;
}

// Optional blanks, a decimal number (sign, digits with an optional point,
// optional exponent), optional blanks. Overflow is malformed; underflow reads
// as the nearest double.
bool strict_real(std::string_view line, double& v) {
    std::string t(trim_blanks(line));
    std::size_t i = 0, n = t.size(), digits = 0;
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    for (; i < n && digit(t[i]); ++i) ++digits;
    if (i < n && t[i] == '.')
        for (++i; i < n && digit(t[i]); ++i) ++digits;
    if (!digits) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t from = i;
        while (i < n && digit(t[i])) ++i;
        if (i == from) return false;
    }
    if (i != n) return false;
    errno = 0;
    char* end;
    v = std::strtod(t.c_str(), &end);
    return *end == '\0' && !(errno == ERANGE && std::isinf(v));
}

int hex_value(char c) {
    if (digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool hex_pairs(std::string_view line, std::string& bytes) {
    if (line.size() % 2) return false;
    for (std::size_t i = 0; i < line.size(); i += 2) {
        int hi = hex_value(line[i]), lo = hex_value(line[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes += static_cast<char>(hi << 4 | lo);
    }
    return true;
}

void put_le(std::string& out, std::uint64_t u, int width) {
    for (int b = 0; b < width; ++b) out += static_cast<char>(u >> (8 * b) & 0xff);
}

// The lines of the file: LF ends a line, one CR before it is dropped, and
// one CR at the end of a last line without LF.
std::vector<std::string_view> split_lines(std::string_view raw) {
    if (raw.starts_with("\xef\xbb\xbf")) raw.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!raw.empty()) {
        std::size_t lf = raw.find('\n');
        std::string_view line = raw.substr(0, lf);
        raw.remove_prefix(lf == std::string_view::npos ? raw.size() : lf + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

int modern(bool two_byte_codes, bool escape_all, const char* in_path, const char* out_path) {
    std::ifstream in(in_path, std::ios::binary);
    if (!in) return 1;
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string_view> lines = split_lines(raw);

    std::string out("AutoCAD Binary DXF\r\n\x1a", 21);
    out += '\0';
    int comments = 0;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        std::string_view code_line = lines[i];
        if (code_line.starts_with('\x1a')) break;
        if (code_line.find('\0') != std::string_view::npos) return 2;
        long long code;
        if (!strict_integer(code_line, -0x7fffffffLL - 1, 0x7fffffff, code)) return 2;
        Kind kind = kind_of(code);
        if (kind == Kind::none || i + 1 == lines.size()) return 2;
        std::string_view value = lines[i + 1];
        if (value.find('\0') != std::string_view::npos) return 2;
        if (kind == Kind::comment) {
            ++comments;
            continue;
        }

        if (two_byte_codes) {
            put_le(out, static_cast<std::uint64_t>(code), 2);
        } else if (code < 255 && !escape_all) {
            out += static_cast<char>(code);
        } else {
            out += '\xff';
            put_le(out, static_cast<std::uint64_t>(code), 2);
        }
        long long v = 0;
        switch (kind) {
            case Kind::string:
                out += value;
                out += '\0';
                break;
            case Kind::real: {
                double d;
                if (!strict_real(value, d)) return 2;
                put_le(out, std::bit_cast<std::uint64_t>(d), 8);
                break;
            }
            case Kind::int16:
                if (!strict_integer(value, -32768, 32767, v)) return 2;
                put_le(out, static_cast<std::uint64_t>(v), 2);
                break;
            case Kind::int32:
                if (!strict_integer(value, -0x7fffffffLL - 1, 0x7fffffff, v)) return 2;
                put_le(out, static_cast<std::uint64_t>(v), 4);
                break;
            case Kind::int64:
                if (!strict_integer(value, INT64_MIN, INT64_MAX, v)) return 2;
                put_le(out, static_cast<std::uint64_t>(v), 8);
                break;
            case Kind::boolean:
                if (!strict_integer(value, 0, 255, v)) return 2;
                put_le(out, static_cast<std::uint64_t>(v), 1);
                break;
            case Kind::chunk: {
                std::string bytes;
                if (!hex_pairs(value, bytes) || bytes.size() > 255) return 2;
                out += static_cast<char>(bytes.size());
                out += bytes;
                break;
            }
            case Kind::none:
            case Kind::comment:
                return 2;
        }
        if (code == 0 && value == "EOF") break;
    }
    // A reader takes bytes 22 and 23 both zero for two-byte codes, anything
    // else for one-byte codes: a twin that would be read as the other form
    // has no twin.
    if (out.size() > 23 && (out[22] == '\0' && out[23] == '\0') != two_byte_codes) return 2;

    std::ofstream o(out_path, std::ios::binary);
    o << out;
    if (!o) return 1;
    std::printf("%d\n", comments);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: dxf2bin [--form r12 [--escape-all] | --form r13] IN OUT\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) return classic(argv[1], argv[2]);
    std::string_view form;
    bool escape_all = false;
    int i = 1;
    for (; argc - i > 2; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--form" && argc - i > 3)
            form = argv[++i];
        else if (arg == "--escape-all")
            escape_all = true;
        else
            return usage();
    }
    if (argc - i != 2 || (form != "r12" && form != "r13") || (escape_all && form != "r12")) return usage();
    return modern(form == "r13", escape_all, argv[i], argv[i + 1]);
}
