// Decoding a drawing's strings to UTF-8: UTF-8 checked and repaired, code
// pages through the C library's iconv, \U+XXXX escapes expanded.
#include "io/encoding.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace dxf {

namespace {

const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

bool all_ascii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of a \U+XXXX at s[i], or -1 when there is none.
long escape_at(std::string_view s, std::size_t i) {
    if (s.size() - i < 7 || s[i] != '\\' || s[i + 1] != 'U' || s[i + 2] != '+') return -1;
    long v = 0;
    for (std::size_t k = i + 3; k < i + 7; ++k) {
        int d = hex_value(s[k]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

void append_replacement(std::string& out) { out.append("\xEF\xBF\xBD"); }

// A converter from charset, if it reads each byte below 0x80 as the ASCII
// character it is (tried on the run of all 128); kNone otherwise. decode()
// copies a string of such bytes alone without the converter, which agrees
// with converting it only then: EBCDIC pages make '%' a line feed, and the
// C library's JOHAB and DOS864 make '\' a won sign and '%' an Arabic
// percent sign, which would hide the \U+ escapes and formatting codes too.
iconv_t open_keeping_ascii(const char* charset) {
    iconv_t cd = iconv_open("UTF-8", charset);
    if (cd == kNone) return cd;
    char ascii[128], got[4 * sizeof ascii];
    for (std::size_t i = 0; i < sizeof ascii; ++i) ascii[i] = static_cast<char>(i);
    char *in = ascii, *o = got;
    std::size_t left = sizeof ascii, room = sizeof got;
    bool same = iconv(cd, &in, &left, &o, &room) != static_cast<std::size_t>(-1) &&
                iconv(cd, nullptr, nullptr, &o, &room) != static_cast<std::size_t>(-1) && left == 0 &&
                static_cast<std::size_t>(o - got) == sizeof ascii && std::memcmp(got, ascii, sizeof ascii) == 0;
    if (same) return cd;
    iconv_close(cd);
    return kNone;
}

// What a \U+XXXX at s[i] decides on: itself and the low surrogate that may
// follow it.
constexpr std::size_t kEscapeReach = 14;

// append_valid_utf8 of a text that may go on past s unless last: a
// sequence that the end of s may cut is left for what follows. The number
// of bytes of s it decided.
std::size_t valid_utf8_prefix(std::string_view s, std::string& out, bool last) {
    std::size_t i = 0, n = s.size(), from = 0;
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    while (i < n) {
        unsigned char c = byte(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence that c leads, and the range of its
        // second byte, which rules out overlong forms, surrogates and code
        // points past U+10FFFF.
        int len = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        }
        if (!last && n - i < static_cast<std::size_t>(len)) break;
        std::size_t k = i + 1;
        if (len) {
            for (int j = 1; j < len && k < n; ++j, ++k) {
                unsigned char b = byte(k);
                if (b < (j == 1 ? lo : 0x80) || b > (j == 1 ? hi : 0xBF)) break;
            }
            if (k - i == static_cast<std::size_t>(len)) {
                i = k;
                continue;
            }
        }
        // An ill-formed run: the lead byte and the continuation bytes that
        // were right for it, as one replacement character.
        out.append(s.data() + from, i - from);
        append_replacement(out);
        i = len ? k : i + 1;
        from = i;
    }
    out.append(s.data() + from, i - from);
    return i;
}

// append_expanded of a text that may go on past s unless last: a
// backslash too near the end of s to be decided is left for what follows.
// The number of bytes of s it decided.
std::size_t expanded_prefix(std::string_view s, std::string& out, bool last) {
    std::size_t from = 0, i = 0;
    while ((i = s.find('\\', i)) != std::string_view::npos) {
        if (!last && s.size() - i < kEscapeReach) {
            out.append(s.data() + from, i - from);
            return i;
        }
        long u = escape_at(s, i);
        if (u < 0) {
            ++i;
            continue;
        }
        out.append(s.data() + from, i - from);
        i += 7;
        char32_t cp = static_cast<char32_t>(u);
        if (u >= 0xD800 && u <= 0xDBFF) {
            long low = escape_at(s, i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
                i += 7;
            } else {
                cp = kReplacement;
            }
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            cp = kReplacement;
        }
        char buf[4];
        out.append(buf, static_cast<std::size_t>(put_utf8(buf, cp) - buf));
        from = i;
    }
    out.append(s.data() + from, s.size() - from);
    return s.size();
}

}  // namespace

char* put_utf8(char* p, char32_t cp) {
    if (cp < 0x80) {
        *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *p++ = static_cast<char>(0xC0 | cp >> 6);
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *p++ = static_cast<char>(0xE0 | cp >> 12);
        *p++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | cp >> 18);
        *p++ = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return p;
}

void append_valid_utf8(std::string_view s, std::string& out) { valid_utf8_prefix(s, out, true); }

void append_expanded(std::string_view s, std::string& out) { expanded_prefix(s, out, true); }

std::string iconv_name(std::string_view name) {
    std::string up(name);
    for (char& c : up)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    auto digits_after = [&](std::string_view prefix) -> std::string {
        std::string_view u(up);
        if (u.size() <= prefix.size() || u.substr(0, prefix.size()) != prefix) return {};
        std::string_view rest = u.substr(prefix.size());
        for (char c : rest)
            if (c < '0' || c > '9') return {};
        return std::string(rest);
    };
    if (std::string n = digits_after("ANSI_"); !n.empty()) return "CP" + n;
    if (std::string n = digits_after("DOS"); !n.empty()) return "CP" + n;
    if (std::string n = digits_after("ISO8859-"); !n.empty()) return "ISO-8859-" + n;
    if (std::string n = digits_after("ISO8859_"); !n.empty()) return "ISO-8859-" + n;
    if (up == "MACINTOSH" || up == "BIG5" || up == "GB2312" || up == "JOHAB") return up;
    if (up == "KSC5601") return "CP949";
    return {};
}

bool holds_utf8(std::string_view v) {
    if (v.size() < 3 || v.substr(0, 2) != "AC") return false;
    long n = 0;
    std::size_t i = 2;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9' && n < 100000; ++i) n = n * 10 + (v[i] - '0');
    return i > 2 && n >= 1021;
}

void TextDecoder::reset(std::string_view acadver, std::string_view codepage) {
    close();
    utf8_ = holds_utf8(acadver);
    charset_ = utf8_ ? std::string() : iconv_name(codepage);
    if (!utf8_ && charset_.empty()) charset_ = "CP1252";
    open_failed_ = false;
}

void TextDecoder::close() {
    if (cd_) iconv_close(static_cast<iconv_t>(cd_));
    cd_ = nullptr;
}

// A code page this system cannot convert, or whose converter does not keep
// ASCII as it is, gives way to ANSI_1252; without that too, every byte
// outside ASCII becomes U+FFFD.
bool TextDecoder::open() {
    if (cd_) return true;
    if (open_failed_) return false;
    iconv_t cd = open_keeping_ascii(charset_.c_str());
    if (cd == kNone && charset_ != "CP1252") {
        charset_ = "CP1252";
        cd = open_keeping_ascii("CP1252");
    }
    if (cd == kNone) {
        open_failed_ = true;
        return false;
    }
    cd_ = cd;
    return true;
}

std::size_t TextDecoder::convert(std::string_view s, std::string& out, bool last) {
    if (!open()) {
        for (char c : s) {
            if (static_cast<unsigned char>(c) < 0x80)
                out.push_back(c);
            else
                append_replacement(out);
        }
        return s.size();
    }
    iconv_t cd = static_cast<iconv_t>(cd_);
    char* in = const_cast<char*>(s.data());
    std::size_t left = s.size();
    std::size_t used = out.size();
    char* o = nullptr;
    std::size_t room = 0;
    // Room for what is left, at the widest (a byte gives up to 3 UTF-8
    // bytes, a character held back by a converter more).
    auto make_room = [&](std::size_t more = 0) {
        if (out.size() - used < 3 * left + 16 + more) out.resize(used + 3 * left + 16 + more);
        o = out.data() + used;
        room = out.size() - used;
    };
    // Some converters hold a character back to see whether a combining
    // mark follows: the flush writes it and returns to the initial state.
    auto flush = [&] {
        make_room();
        iconv(cd, nullptr, nullptr, &o, &room);
        used = static_cast<std::size_t>(o - out.data());
    };
    while (left) {
        make_room();
        std::size_t r = iconv(cd, &in, &left, &o, &room);
        used = static_cast<std::size_t>(o - out.data());
        if (r != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) {
            make_room(room + 64);
            continue;
        }
        // A character that the next part completes; the converter keeps
        // its state until then.
        if (errno == EINVAL && !last) break;
        // EILSEQ, or EINVAL for a sequence cut short by the end: one byte
        // that does not decode, after what was held back before it.
        flush();
        out.resize(used);
        append_replacement(out);
        used = out.size();
        ++in;
        --left;
    }
    if (last) flush();
    out.resize(used);
    return s.size() - left;
}

void TextDecoder::decode(std::string_view s, std::string& out) {
    if (all_ascii(s)) {
        append_expanded(s, out);
        return;
    }
    scratch_.clear();
    if (utf8_)
        append_valid_utf8(s, scratch_);
    else
        convert(s, scratch_, true);
    append_expanded(scratch_, out);
}

// Each stage decides what it can and keeps the rest: the converter the
// bytes of a character cut by the end of a part, the expansion a backslash
// too near the end of what was converted. Whether the text is ASCII is
// decided once, for the whole, as decode() decides it.
void TextDecoder::begin_parts(std::initializer_list<std::string_view> whole) {
    parts_ascii_ = true;
    for (std::string_view s : whole) parts_ascii_ = parts_ascii_ && all_ascii(s);
    held_.clear();
    converted_.clear();
}

void TextDecoder::part(std::string_view s, bool last, std::string& out) {
    std::string_view in = s;
    if (!held_.empty()) {
        held_.append(s);
        in = held_;
    }
    std::size_t used;
    if (parts_ascii_) {
        converted_.append(in);
        used = in.size();
    } else if (utf8_) {
        used = valid_utf8_prefix(in, converted_, last);
    } else {
        used = convert(in, converted_, last);
    }
    if (in.data() == held_.data())
        held_.erase(0, used);
    else
        held_.assign(in.substr(used));
    converted_.erase(0, expanded_prefix(converted_, out, last));
}

}  // namespace dxf
