// Names, section names, value mends and the search for the next record of
// a recovering reading.
#include "groups/modern/search.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "io/numbers.h"

namespace dxf::modern {

namespace {

std::string_view trimmed(std::string_view t) {
    std::size_t b = t.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    std::size_t e = t.find_last_not_of(" \t");
    return t.substr(b, e - b + 1);
}

constexpr std::string_view kEntityNames[] = {
    "3DFACE", "3DSOLID", "ACAD_PROXY_ENTITY", "ACAD_TABLE", "ARC", "ATTDEF", "ATTRIB", "BODY", "CIRCLE",
    "DIMENSION", "ELLIPSE", "HATCH", "HELIX", "IMAGE", "INSERT", "LEADER", "LIGHT", "LINE", "LWPOLYLINE",
    "MESH", "MLEADER", "MULTILEADER", "MLINE", "MTEXT", "OLEFRAME", "OLE2FRAME", "POINT", "POLYLINE", "RAY",
    "REGION", "SEQEND", "SHAPE", "SOLID", "SPLINE", "SUN", "SURFACE", "TEXT", "TOLERANCE", "TRACE", "VERTEX",
    "VIEWPORT", "WIPEOUT", "XLINE"};
constexpr std::string_view kTableNames[] = {"TABLE", "ENDTAB", "APPID", "BLOCK_RECORD", "DIMSTYLE", "LAYER",
                                            "LTYPE", "STYLE", "UCS", "VIEW", "VPORT"};
constexpr std::string_view kSectionNames[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS",
                                              "ENTITIES", "OBJECTS", "THUMBNAILIMAGE", "ACDSDATA"};

// The input's keeps, let go while a search reads on, and given back where
// reading restarts.
class Keeps {
public:
    explicit Keeps(Reader& r) : r_(r), keep_(r.in.keep), keep_record_(r.in.keep_record) {
        r.in.keep.to = r.in.keep_record.to = nullptr;
    }
    void restore() {
        r_.in.keep = keep_;
        r_.in.keep_record = keep_record_;
        r_.in.keep.from = r_.in.keep_record.from = r_.in.cur;
    }

private:
    Reader& r_;
    Input::Keep keep_, keep_record_;
};

template <std::size_t N>
bool among(std::string_view t, const std::string_view (&names)[N]) {
    for (std::string_view n : names)
        if (t == n) return true;
    return false;
}

// A line without its line feed and the one carriage return before it.
std::string_view text_of(std::string_view raw) {
    if (!raw.empty() && raw.back() == '\n') raw.remove_suffix(1);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    return raw;
}

bool has_nul(std::string_view t) { return t.find('\0') != std::string_view::npos; }

// Whether a code line and a value line form a group that the recovering
// reading reads: a code, and a value that its class takes (or mends).
bool reads(std::string_view code_line, std::string_view value_line) {
    long long code;
    if (has_nul(code_line) || parse_integer(code_line, INT32_MIN, INT32_MAX, code) != Parsed::ok) return false;
    if (has_nul(value_line)) return false;
    ValueClass cls = kModernCodes.of(code);
    std::string v(value_line);
    v.append(kPad, '\0');
    std::string_view t(v.data(), value_line.size());
    double d;
    long long i;
    switch (cls) {
    case ValueClass::real: return parse_decimal_padded(t, d) == Parsed::ok || comma_real(t, d);
    case ValueClass::int16:
    case ValueClass::int32:
    case ValueClass::int64:
    case ValueClass::boolean: return parse_integer(t, LLONG_MIN, LLONG_MAX, i) == Parsed::ok || whole_real(t, LLONG_MIN, LLONG_MAX, i);
    default: return true;  // an unknown code is dropped, and reading goes on
    }
}

}  // namespace

std::string_view section_of(std::string_view name) {
    if (name == "CLASS") return "CLASSES";
    if (among(name, kTableNames)) return "TABLES";
    if (name == "BLOCK" || name == "ENDBLK") return "BLOCKS";
    if (among(name, kEntityNames) || (name.size() >= 8 && name.substr(name.size() - 8) == "UNDERLAY")) return "ENTITIES";
    return "OBJECTS";
}

bool stands_in(std::string_view name, std::string_view section) {
    // Any record stands in a section of no standard name: none is known
    // to belong elsewhere.
    if (standard_section(section) != section) return true;
    std::string_view home = section_of(name);
    if (home == "OBJECTS" || home == section) return true;
    return section == "BLOCKS" && home == "ENTITIES";
}

std::string_view standard_section(std::string_view t) {
    t = trimmed(t);
    for (std::string_view n : kSectionNames) {
        if (t.size() != n.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < n.size() && same; ++i) same = (t[i] & ~0x20) == n[i] || t[i] == n[i];
        if (same) return n;
    }
    return {};
}

bool comma_real(std::string_view t, double& v) {
    t = trimmed(t);
    std::size_t comma = t.find(',');
    if (comma == std::string_view::npos || t.find(',', comma + 1) != std::string_view::npos) return false;
    std::size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
    auto digits = [&t](std::size_t& k) {
        std::size_t from = k;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') ++k;
        return k > from;
    };
    if (!digits(i) || i != comma) return false;
    ++i;
    if (!digits(i)) return false;
    if (i < t.size()) {
        if ((t[i] | 0x20) != 'e') return false;
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits(i) || i != t.size()) return false;
    }
    std::string s(t);
    s[comma] = '.';
    std::size_t n = s.size();
    s.append(kPad, '\0');
    return parse_decimal_padded(std::string_view(s.data(), n), v) == Parsed::ok;
}

bool whole_real(std::string_view t, long long lo, long long hi, long long& v) {
    std::string s(t);
    s.append(kPad, '\0');
    double d;
    if (parse_decimal_padded(std::string_view(s.data(), t.size()), d) != Parsed::ok) return false;
    if (!(d >= static_cast<double>(lo) && d <= static_cast<double>(hi)) || std::trunc(d) != d) return false;
    // The ends of a 64-bit range are not doubles that convert back.
    if (d >= 9.2e18 || d <= -9.2e18) return false;
    v = static_cast<long long>(d);
    return v >= lo && v <= hi;
}

namespace {

bool may_start(std::string_view name, bool listed) {
    if (!is_record_name(name)) return false;
    // A subclass marker (100 AcDbEntity) after an owner handle of 0 (330 0)
    // is the likeliest 0 and name out of step: never a record found.
    if (name.substr(0, 4) == "AcDb") return false;
    // A HEADER variable's name is no record's.
    if (name[0] == '$') return false;
    if (!listed || name == "SECTION" || name == "ENDSEC" || name == "EOF") return true;
    return section_of(name) != "OBJECTS";
}

}  // namespace

Found search_ascii(Reader& r, std::string_view head, long long line, bool header, bool listed) {
    // The keeps would hold what is skipped: a search holds four lines.
    Keeps keeps(r);
    std::string rest(head);
    std::size_t at = 0;
    struct Line {
        std::string raw;
        long long num = 0;
    };
    Line w[4];
    int have = 0;
    bool ended = false, ctrl_z = false;
    auto get = [&](Line& l) {
        l.raw.clear();
        if (at < rest.size()) {
            std::size_t lf = rest.find('\n', at);
            std::size_t e = lf == std::string::npos ? rest.size() : lf + 1;
            l.raw.assign(rest, at, e - at);
            at = e;
        } else if (!ended && r.in.append_line(l.raw)) {
            l.raw += '\n';
        } else {
            ended = true;
            return false;
        }
        if (!l.raw.empty() && l.raw[0] == '\x1a') {
            ended = ctrl_z = true;
            return false;
        }
        l.num = line++;
        return true;
    };
    Found f;
    for (;;) {
        while (have < 4 && !ended && get(w[have])) ++have;
        if (have == 0) break;
        std::string_view t0 = trimmed(text_of(w[0].raw));
        bool start = false;
        if (have >= 2 && !has_nul(w[0].raw) && !has_nul(w[1].raw)) {
            std::string_view t1 = text_of(w[1].raw);
            start = (t0 == "0" && may_start(t1, listed)) || (header && t0 == "9" && !t1.empty() && t1[0] == '$');
        }
        if (start && (have < 4 ? have >= 2 && ended : reads(text_of(w[2].raw), text_of(w[3].raw)))) {
            std::string replay;
            for (int i = 0; i < have; ++i) replay += w[i].raw;
            replay.append(rest, at);
            replay.append(r.in.cur, r.in.end);
            r.replay.push_front(replay);
            r.in.start(&r.replay, false);
            r.line = w[0].num - 1;
            r.ended = false;
            f.pos = w[0].num;
            f.last = w[0].num - 1;
            f.name.assign(text_of(w[1].raw));
            f.variable = t0 == "9";
            keeps.restore();
            return f;
        }
        for (int i = 1; i < have; ++i) std::swap(w[i - 1], w[i]);
        --have;
        if (have == 0 && ended) break;
    }
    f.ended = true;
    f.last = line - 1;
    r.line = line - 1;
    r.ended = ctrl_z;
    keeps.restore();
    return f;
}

namespace {

// Bytes of a binary search: the head, then the input, pulled as needed.
struct Pulled {
    Reader& r;
    std::string buf;
    long long base;  // the file offset of buf[0]
    bool eof = false;
    bool need(std::size_t n) {
        while (buf.size() < n) {
            if (eof) return false;
            if (r.in.cur == r.in.end && !r.in.refill()) {
                eof = true;
                return false;
            }
            buf.append(r.in.cur, r.in.end);
            r.in.cur = r.in.end;
        }
        return true;
    }
};

// 1 when a group that reads starts at buf[p], 0 when none does, -1 when
// the input ends first.
int group_at(Pulled& b, std::size_t p, int code_bytes) {
    if (!b.need(p + 1)) return -1;
    long long code;
    std::size_t q = p;
    auto u8 = [&b](std::size_t k) { return static_cast<unsigned char>(b.buf[k]); };
    if (code_bytes == 1 && u8(q) != 255) {
        code = u8(q);
        q += 1;
    } else {
        std::size_t k = code_bytes == 1 ? q + 1 : q;
        if (!b.need(k + 2)) return -1;
        code = u8(k) | u8(k + 1) << 8;
        if (code_bytes == 2) code = static_cast<std::int16_t>(code);
        q = k + 2;
    }
    ValueClass cls = kModernCodes.of(code);
    std::size_t width = 0;
    switch (cls) {
    case ValueClass::none:
    case ValueClass::comment: return 0;
    case ValueClass::real: width = 8; break;
    case ValueClass::int16: width = 2; break;
    case ValueClass::int32: width = 4; break;
    case ValueClass::int64: width = 8; break;
    case ValueClass::boolean: width = 1; break;
    case ValueClass::binary:
        if (!b.need(q + 1)) return -1;
        width = 1 + u8(q);
        break;
    default:
        for (std::size_t k = q;; ++k) {
            if (!b.need(k + 1)) return -1;
            if (b.buf[k] == 0) return 1;
        }
    }
    if (!b.need(q + width)) return -1;
    if (cls == ValueClass::real) {
        double d;
        std::uint64_t u = 0;
        for (int i = 7; i >= 0; --i) u = u << 8 | u8(q + static_cast<std::size_t>(i));
        std::memcpy(&d, &u, 8);
        if (!std::isfinite(d)) return 0;
    }
    return 1;
}

}  // namespace

Found search_binary(Reader& r, std::string_view head, long long offset, bool header, bool listed) {
    Keeps keeps(r);
    int code_bytes = r.form == Form::binary_r13 ? 2 : 1;
    Pulled b{r, std::string(head), offset};
    std::size_t p = 0;
    Found f;
    for (;; ++p) {
        if (p >= (1u << 16)) {  // what was searched is let go
            b.buf.erase(0, p);
            b.base += static_cast<long long>(p);
            p = 0;
        }
        if (!b.need(p + static_cast<std::size_t>(code_bytes) + 1)) break;
        // A code 0 as the form writes it: one zero byte (or 255 and two
        // zero bytes) in R12 codes, two zero bytes in R13 codes.
        // In the HEADER, a 9 before a $ name starts a variable.
        std::size_t q;
        char c0 = 0;
        auto code_is = [&](char c) {
            if (code_bytes == 2) return b.buf[p] == c && b.buf[p + 1] == 0 ? (q = p + 2, true) : false;
            if (b.buf[p] == c) return q = p + 1, true;
            if (static_cast<unsigned char>(b.buf[p]) == 255 && b.need(p + 4) && b.buf[p + 1] == c && b.buf[p + 2] == 0)
                return q = p + 3, true;
            return false;
        };
        if (code_is(0)) {
            c0 = 0;
        } else if (header && code_is(9)) {
            c0 = 9;
        } else {
            continue;
        }
        std::size_t k = q;
        bool name = true, letter = false, cut = false;
        for (;; ++k) {
            if (!b.need(k + 1)) {
                cut = true;
                break;
            }
            char c = b.buf[k];
            if (c == 0) break;
            unsigned of = detail::kNameChars.of[static_cast<unsigned char>(c)];
            letter = letter || (of & 2);
            if (!(of & 1)) {
                name = false;
                break;
            }
        }
        if (cut) break;  // a string without its NUL: the end of the input
        std::string_view found_name = std::string_view(b.buf).substr(q, k - q);
        if (c0 == 9 ? !(name && letter && found_name[0] == '$') : (!name || !letter || !may_start(found_name, listed)))
            continue;
        int next = group_at(b, k + 1, code_bytes);
        if (next == 0) continue;
        // What the input block holds beyond what was searched is read again
        // too.
        b.buf.append(r.in.cur, r.in.end);
        r.replay.push_front(std::string_view(b.buf).substr(p));
        f.name.assign(b.buf, q, k - q);
        f.variable = c0 == 9;
        f.pos = b.base + static_cast<long long>(p);
        f.last = f.pos - 1;
        r.in.start(&r.replay, false, {}, false, f.pos);
        keeps.restore();
        return f;
    }
    f.ended = true;
    f.last = b.base + static_cast<long long>(b.buf.size()) - 1;
    keeps.restore();
    return f;
}

}  // namespace dxf::modern
