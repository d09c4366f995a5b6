// The JSON Lines writer, kind by kind, and its table, indexed by kind.
// Numbers are the shortest text that reads back as the same double;
// strings are the drawing's strings decoded to UTF-8 and escaped as JSON
// requires; commas and brackets come from a stack of levels. An entity's
// object goes out as it is written; a POLYLINE or an INSERT with
// attributes is held, with what belongs to it, until its sequence ends, and
// a drawing that proves malformed drops it. The layers and blocks of the
// TABLES and BLOCKS sections are objects of their own.
#include "reports/json.h"

#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "entities/modern/shown.h"
#include "io/encoding.h"
#include "io/hex.h"
#include "io/numbers.h"

namespace dxf::modern {

namespace {

// A growable buffer, written as a Stream is: room for n bytes, then the end.
// A buffer with a drain hands what it holds on to that stream whenever it
// needs more room, so that an object of any size passes through a few KiB;
// one without keeps everything, for what must wait until it is whole.
class Buffer {
public:
    explicit Buffer(Stream* drain = nullptr)
        : data_(static_cast<char*>(grown(nullptr, kStart))), cap_(kStart), drain_(drain) {}
    ~Buffer() { std::free(data_); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    // Room for n bytes, counted by hand at every caller: a debug build
    // checks that end() stays within it.
    char* begin(std::size_t n) {
        if (cap_ - len_ < n) make_room(n);
#ifndef NDEBUG
        room_end_ = data_ + len_ + n;
#endif
        return data_ + len_;
    }
    void end(char* p) {
        assert(p >= data_ + len_ && p <= room_end_);
        len_ = static_cast<std::size_t>(p - data_);
    }
    void append(std::string_view s) {
        if (s.empty()) return;
        char* p = begin(s.size());
        std::memcpy(p, s.data(), s.size());
        len_ += s.size();
    }
    std::string_view view() const { return {data_, len_}; }
    void clear() { len_ = 0; }
    bool empty() const { return len_ == 0; }

private:
    static constexpr std::size_t kStart = 4096;
    [[gnu::noinline]] void make_room(std::size_t n) {
        if (drain_ && len_) {
            drain_->write(data_, len_);
            len_ = 0;
            if (cap_ >= n) return;
        }
        std::size_t cap = cap_ * 2 > len_ + n ? cap_ * 2 : len_ + n;
        data_ = static_cast<char*>(grown(data_, cap));
        cap_ = cap;
    }
    char* data_;
    std::size_t len_ = 0, cap_;
    Stream* drain_;
#ifndef NDEBUG
    const char* room_end_ = nullptr;
#endif
};

// Room for one number: its text has at most 24 bytes
// (-2.2250738585072014e-308), and format_shortest stores whole words that
// reach up to 32 bytes from where it starts.
constexpr std::size_t kNumber = 32;
// Room for the numbers and keys of any kind's fixed values.
constexpr std::size_t kValues = 1024;
// A string longer than this is written a slice of this size at a time, so
// that only the record holds it whole.
constexpr std::size_t kSlice = 4096;

// The digits of a and of b (each below 10^8) as eight_digits lays them out,
// both at once: the same splits, in the lanes of one SSE2 register.
void sixteen_digits(std::uint32_t a, std::uint32_t b, std::uint64_t& da, std::uint64_t& db) {
#if defined(__SSE2__)
    __m128i x = _mm_set_epi64x(b, a);
    __m128i q = _mm_srli_epi64(_mm_mul_epu32(x, _mm_set1_epi32(static_cast<int>(0xD1B71759))), 45);  // / 10^4
    __m128i r = _mm_sub_epi64(x, _mm_mul_epu32(q, _mm_set1_epi32(10000)));
    __m128i v = _mm_or_si128(q, _mm_slli_epi64(r, 32));  // four quarters below 10^4, in 32-bit lanes
    __m128i h = _mm_srli_epi16(_mm_mulhi_epu16(v, _mm_set1_epi16(5243)), 3);  // / 100, exact below 43699
    v = _mm_or_si128(h, _mm_slli_epi32(_mm_sub_epi16(v, _mm_mullo_epi16(h, _mm_set1_epi16(100))), 16));
    __m128i t = _mm_mulhi_epu16(v, _mm_set1_epi16(6554));  // / 10, exact below 100
    v = _mm_or_si128(t, _mm_slli_epi16(_mm_sub_epi16(v, _mm_mullo_epi16(t, _mm_set1_epi16(10))), 8));
    da = static_cast<std::uint64_t>(_mm_cvtsi128_si64(v));
    db = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v)));
#else
    da = detail::eight_digits(a);
    db = detail::eight_digits(b);
#endif
}

// Most coordinates of a drawing were written with at most 15 significant
// digits. Rounded to 15 digits, such a number is exactly its shortest form
// padded with zeros: a double's half ulp is less than half the spacing of
// 15-digit decimals, so at most one of them lies close enough to read back
// as the same double. The rounding is checked by reading it back (an exact
// integer divided by an exact power of ten, rounded once as a reader
// rounds), and anything that fails goes to the library.
[[gnu::always_inline]] inline char* shortest(char* p, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    if ((bits << 1) == 0) return put(p, bits ? "-0" : "0");
    double a = std::fabs(v);
    if (!(a >= 1e-7 && a < 1e14)) return std::to_chars(p, p + kNumber, v).ptr;
    int biased = static_cast<int>(bits >> 52 & 0x7ff);
    // From floor(log10(2^e)), the decade or the one below: 1..22.
    int s = 14 - (((biased - 1023) * 78913) >> 18);
    // Both candidates, then the one below 10^15: no branch, since numbers
    // cross decades at random.
    double t0 = a * detail::kPow10[s], t1 = a * detail::kPow10[s - 1];
    bool below = t0 >= 1e15;
    double t = below ? t1 : t0;
    s -= below;
    // t < 10^15: signed conversions, which need no test of the top bit.
    auto whole = static_cast<std::int64_t>(t + 0.5);
    if (static_cast<double>(whole) / detail::kPow10[s] != a) return std::to_chars(p, p + kNumber, v).ptr;
    auto m = static_cast<std::uint64_t>(whole);
    if (m >= 1000000000000000) m /= 10, --s;  // 10^15, from a t just below it

    // The 15 digits and a 0, in two words, the first digit in the lowest
    // byte; kept in registers and stored whole, never stored and read back.
    std::uint64_t hi, lo;
    sixteen_digits(static_cast<std::uint32_t>(m / 10000000), static_cast<std::uint32_t>(m % 10000000 * 10), hi, lo);
    // The significant digits: hi's first is never 0, and lo counts only
    // when it is not all zeros; without a branch, as above.
    std::uint64_t in_lo = 0 - static_cast<std::uint64_t>(lo != 0);  // all ones or zero
    std::uint64_t top = (lo & in_lo) | (hi & ~in_lo);                 // never 0
    int n = static_cast<int>(8 + (in_lo & 8) - (static_cast<unsigned>(__builtin_clzll(top)) >> 3));
    constexpr std::uint64_t kZeros = 0x3030303030303030;
    hi += kZeros;
    lo += kZeros;
    int e = 14 - s;  // the decimal exponent of the first digit, -7..13

    // Fixed or scientific, whichever is shorter, fixed on a tie, as the
    // library chooses. The caller leaves kNumber bytes of room, and the
    // words stored reach past the end of the text.
    int fixed = e >= n - 1 ? e + 1 : e >= 0 ? n + 1 : n + 1 - e;
    int sci = n + (n > 1) + 4;
    *p = '-';
    p += bits >> 63;
    if (fixed <= sci) {
        if (e < 0) {
            std::memcpy(p, "0.000000", 8);
            detail::store8(p + 1 - e, hi);
            detail::store8(p + 9 - e, lo);
            return p + fixed;
        }
        // The digits, then the point and the digits after it one place
        // further on: the words shifted by k bytes, without a branch. An
        // integer's zeros are among the digits, and its point and the words
        // after it fall past its end.
        detail::store8(p, hi);
        detail::store8(p + 8, lo);
        int k = e + 1;  // 1..14
        unsigned sh = 8 * static_cast<unsigned>(k) & 63;
        std::uint64_t c0 = hi >> sh | (lo << 1) << (63 - sh), c1 = lo >> sh;
        p[k] = '.';
        detail::store8(p + k + 1, k < 8 ? c0 : c1);
        detail::store8(p + k + 9, k < 8 ? c1 : 0);
        return p + fixed;
    }
    p[0] = static_cast<char>(hi);
    p[1] = '.';
    detail::store8(p + 2, hi >> 8 | lo << 56);
    detail::store8(p + 10, lo >> 8);
    p += n > 1 ? n + 1 : 1;
    int ae = e < 0 ? -e : e;
    p[0] = 'e';
    p[1] = e < 0 ? '-' : '+';
    p[2] = static_cast<char>('0' + ae / 10);
    p[3] = static_cast<char>('0' + ae % 10);
    return p + 4;
}

[[gnu::always_inline]] inline char* put_number(char* p, double v) {
    if (!std::isfinite(v)) return put(p, "null");  // the reading refuses them: never written
    return shortest(p, v);
}

char* put_integer(char* p, long long v) { return std::to_chars(p, p + kNumber, v).ptr; }

char* put_point(char* p, double x, double y, double z) {
    *p++ = '[';
    p = put_number(p, x);
    *p++ = ',';
    p = put_number(p, y);
    *p++ = ',';
    p = put_number(p, z);
    *p++ = ']';
    return p;
}

char* put_point(char* p, double x, double y) {
    *p++ = '[';
    p = put_number(p, x);
    *p++ = ',';
    p = put_number(p, y);
    *p++ = ']';
    return p;
}

char* put_point(char* p, const double* g, int code) { return put_point(p, g[code], g[code + 10], g[code + 20]); }

char* put_bool(char* p, bool b) { return put(p, b ? "true" : "false"); }

bool same_bits(double a, double b) {
    std::uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

// The nesting of the object being written: a comma goes before every
// member but the first of its object and every element but the first of
// its array, and what is opened is closed, so that the text is well formed
// by construction. Its state stays with the object while it is held.
class Levels {
public:
    [[gnu::always_inline]] char* open_object(char* p) { return open(p, '{'); }
    [[gnu::always_inline]] char* open_array(char* p) { return open(p, '['); }
    [[gnu::always_inline]] char* close_object(char* p) { return close(p, '}'); }
    [[gnu::always_inline]] char* close_array(char* p) { return close(p, ']'); }
    // A member of the open object: its key (a name that needs no escape).
    [[gnu::always_inline]] char* key(char* p, std::string_view k) {
        p = next(p);
        *p++ = '"';
        p = put(p, k);
        *p++ = '"';
        *p++ = ':';
        return p;
    }
    // An element of the open array.
    [[gnu::always_inline]] char* item(char* p) { return next(p); }
    // Whether every object and array opened has been closed.
    bool whole() const { return depth_ == 0; }

private:
    static constexpr int kDepth = 8;
    [[gnu::always_inline]] char* open(char* p, char bracket) {
        assert(depth_ < kDepth);
#ifndef NDEBUG
        bracket_[depth_] = bracket;
#endif
        opened_[depth_++] = false;
        *p++ = bracket;
        return p;
    }
    [[gnu::always_inline]] char* close(char* p, char bracket) {
        assert(depth_ > 0 && bracket_[depth_ - 1] == (bracket == '}' ? '{' : '['));
        --depth_;
        *p++ = bracket;
        return p;
    }
    [[gnu::always_inline]] char* next(char* p) {
        assert(depth_ > 0);
        bool& any = opened_[depth_ - 1];
        if (any) *p++ = ',';
        any = true;
        return p;
    }
    bool opened_[kDepth] = {};  // whether the level has a member or element yet
    int depth_ = 0;
#ifndef NDEBUG
    char bracket_[kDepth] = {};  // what opened each level
#endif
};

// Writes values into a buffer, strings decoded by the drawing's decoder.
class Writer {
public:
    Levels lv;
    // A member's key, written as it is.
    void key(std::string_view k) {
        char* p = begin(k.size() + 4);
        end(lv.key(p, k));
    }
    [[gnu::always_inline]] char* key(char* p, std::string_view k) { return lv.key(p, k); }
    // The drawing's decoder, set when a drawing begins.
    TextDecoder* dec = nullptr;
    Buffer* b = nullptr;

    char* begin(std::size_t n = kValues) { return b->begin(n); }
    void end(char* p) { b->end(p); }
    void raw(std::string_view s) { b->append(s); }

    // A string of the drawing as a JSON string. Most are printable ASCII
    // without a quote or backslash, which pass as they are.
    void text(std::string_view s) {
        if (s.size() > kSlice) [[unlikely]]
            return long_text(s, {});
        char* p = b->begin(s.size() + 2);
        *p++ = '"';
        std::size_t i = 0;
        while (i < s.size()) {
            auto c = static_cast<unsigned char>(s[i]);
            if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') break;
            ++i;
        }
        if (i == s.size()) {
            if (i) std::memcpy(p, s.data(), i);
            p += i;
            *p++ = '"';
            b->end(p);
            return;
        }
        b->end(p);
        scratch_.clear();
        dec->decode(s, scratch_);
        escaped(scratch_);
    }

    // Two strings of the drawing that are one text, as an MTEXT's chunks
    // and its 1: decoded together, since a chunk may end inside a
    // character or an escape.
    void text(std::string_view a, std::string_view c) {
        if (a.empty()) return text(c);
        if (a.size() + c.size() > kSlice) [[unlikely]]
            return long_text(a, c);
        joined_.assign(a);
        joined_.append(c);
        text(joined_);
    }

    // An MTEXT's chunks and its 1 as a JSON string of the text as shown:
    // decoded, then its formatting codes read, a slice at a time.
    void shown_mtext(std::string_view a, std::string_view c) {
        raw("\"");
        modern::MtextShown shown;
        decoded_slices(a, c, [&](std::string_view u, bool last) {
            shown_.clear();
            shown.feed(u, shown_);
            if (last) shown.finish(shown_);
            escape(shown_);
        });
        raw("\"");
    }

    // A name of the system (a file name) as a JSON string: UTF-8 as it is,
    // with U+FFFD for what is not.
    void name(std::string_view s) {
        raw("\"");
        scratch_.clear();
        append_valid_utf8(s, scratch_);
        escaped(scratch_);
    }

private:
    static bool plain(std::string_view s) {
        for (char ch : s) {
            auto c = static_cast<unsigned char>(ch);
            if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') return false;
        }
        return true;
    }

    // A long string of the drawing, or two that are one text, as text()
    // writes it, a slice at a time.
    void long_text(std::string_view a, std::string_view c) {
        raw("\"");
        if (plain(a) && plain(c)) {
            for (std::string_view s : {a, c})
                for (std::size_t at = 0; at < s.size(); at += kSlice) raw(s.substr(at, kSlice));
            raw("\"");
            return;
        }
        decoded_slices(a, c, [&](std::string_view u, bool) { escape(u); });
        raw("\"");
    }

    // Two strings that are one text, decoded a slice at a time as the two
    // joined are decoded: each slice's UTF-8 to use(u, last).
    template <typename Use>
    void decoded_slices(std::string_view a, std::string_view c, Use use) {
        dec->begin_parts({a, c});
        std::size_t left = a.size() + c.size();
        if (left == 0) {
            scratch_.clear();
            dec->part({}, true, scratch_);
            use(std::string_view(scratch_), true);
            return;
        }
        for (std::string_view s : {a, c}) {
            for (std::size_t at = 0; at < s.size(); at += kSlice) {
                std::string_view cut = s.substr(at, kSlice);
                left -= cut.size();
                scratch_.clear();
                dec->part(cut, left == 0, scratch_);
                use(std::string_view(scratch_), left == 0);
            }
        }
    }

    // UTF-8 text as the rest of a JSON string, and its closing quote.
    void escaped(std::string_view u) {
        escape(u);
        raw("\"");
    }

    void escape(std::string_view u) {
        for (; u.size() > kSlice; u.remove_prefix(kSlice)) escape_slice(u.substr(0, kSlice));
        escape_slice(u);
    }

    void escape_slice(std::string_view u) {
        char* p = b->begin(u.size() * 6);
        for (char ch : u) {
            auto c = static_cast<unsigned char>(ch);
            if (c == '"' || c == '\\') {
                *p++ = '\\';
                *p++ = ch;
            } else if (c < 0x20) {
                p = put(p, "\\u00");
                *p++ = hex_lower(c >> 4);
                *p++ = hex_lower(c);
            } else {
                *p++ = ch;
            }
        }
        b->end(p);
    }

    std::string scratch_, joined_, shown_;
};

[[gnu::always_inline]] inline char* put_field(Writer& w, char* p, std::string_view key, double v) {
    return put_number(w.key(p, key), v);
}

// The thickness and the extrusion direction, where they differ from DXF's
// defaults (bit for bit: a thickness of -0 is the file's).
char* put_thickness(Writer& w, char* p, const Record& e) {
    return same_bits(e.real[39], 0.0) ? p : put_field(w, p, "thickness", e.real[39]);
}

char* put_extrusion(Writer& w, char* p, const Record& e) {
    const double* x = e.extrusion;
    if (same_bits(x[0], 0.0) && same_bits(x[1], 0.0) && same_bits(x[2], 1.0)) return p;
    return put_point(w.key(p, "extrusion"), x[0], x[1], x[2]);
}

void point(const Record& e, Writer& w) {
    char* p = w.begin();
    p = put_point(w.key(p, "location"), e.real, 10);
    p = put_thickness(w, p, e);
    w.end(put_extrusion(w, p, e));
}

void line(const Record& e, Writer& w) {
    char* p = w.begin();
    p = put_point(w.key(p, "start"), e.real, 10);
    p = put_point(w.key(p, "end"), e.real, 11);
    p = put_thickness(w, p, e);
    w.end(put_extrusion(w, p, e));
}

void circle(const Record& e, Writer& w) {
    char* p = w.begin();
    p = put_point(w.key(p, "center"), e.real, 10);
    p = put_field(w, p, "radius", e.real[40]);
    p = put_thickness(w, p, e);
    w.end(put_extrusion(w, p, e));
}

void arc(const Record& e, Writer& w) {
    char* p = w.begin();
    p = put_point(w.key(p, "center"), e.real, 10);
    p = put_field(w, p, "radius", e.real[40]);
    p = put_field(w, p, "start_angle", e.real[50]);
    p = put_field(w, p, "end_angle", e.real[51]);
    p = put_thickness(w, p, e);
    w.end(put_extrusion(w, p, e));
}

// A text style's name (7), where the entity names one.
void put_style(const Record& e, Writer& w) {
    if (!e.has(7)) return;
    w.key("style");
    w.text(e.text[7]);
}

// A TEXT: where it stands and how it is aligned there (72, 73, and its
// second point, 11-31, where the file gives one), its style, width factor
// (41) and oblique angle (51).
void text(const Record& e, Writer& w) {
    w.key("text");
    w.text(e.text[1]);
    char* p = w.begin();
    p = put_point(w.key(p, "insert"), e.real, 10);
    if (e.has(11) || e.has(21) || e.has(31)) p = put_point(w.key(p, "align_point"), e.real, 11);
    p = put_field(w, p, "height", e.real[40]);
    p = put_field(w, p, "rotation", e.real[50]);
    p = put_integer(w.key(p, "halign"), e.integer[72]);
    p = put_integer(w.key(p, "valign"), e.integer[73]);
    p = put_field(w, p, "width", e.real[41]);
    p = put_field(w, p, "oblique", e.real[51]);
    w.end(p);
    put_style(e, w);
    p = w.begin();
    p = put_thickness(w, p, e);
    w.end(put_extrusion(w, p, e));
}

// The vertices are held in the record, each with the elevation (38) as Z.
void lwpolyline(const Record& e, Writer& w) {
    char* p = w.begin();
    p = put_bool(w.key(p, "closed"), e.integer[70] & 1);
    if (e.has(43)) p = put_field(w, p, "const_width", e.real[43]);
    p = put_thickness(w, p, e);
    p = put_extrusion(w, p, e);
    p = w.lv.open_array(w.key(p, "vertices"));
    w.end(p);
    double z = e.real[38];
    // The widths are held with the vertices, one each, for this output.
    const Widths* width = e.widths.begin();
    assert(e.widths.size() == e.vertices.size());
    for (const Vertex& v : e.vertices) {
        p = w.begin(6 * kNumber + 128);
        p = w.lv.open_object(w.lv.item(p));
        p = put_point(w.key(p, "location"), v.x, v.y, z);
        p = put_field(w, p, "start_width", width->start);
        p = put_field(w, p, "end_width", width->end);
        p = put_field(w, p, "bulge", v.bulge);
        p = w.lv.close_object(p);
        w.end(p);
        ++width;
    }
    w.end(w.lv.close_array(w.begin(1)));
}

void face(const Record& e, Writer& w) {
    char* p = w.begin();
    p = w.lv.open_array(w.key(p, "corners"));
    for (int i = 0; i < 4; ++i) p = put_point(w.lv.item(p), e.real, 10 + i);
    p = w.lv.close_array(p);
    p = w.lv.open_array(w.key(p, "invisible_edges"));
    for (int i = 0; i < 4; ++i) {
        if (!(e.integer[70] & (1 << i))) continue;
        p = w.lv.item(p);
        *p++ = static_cast<char>('1' + i);
    }
    p = w.lv.close_array(p);
    w.end(p);
}

char* put_xyz(char* p, const Point& v) { return put_point(p, v.x, v.y, v.z); }
char* put_real(char* p, double v) { return put_number(p, v); }  // a list's number

// A list of points, or of numbers, as an array; a few to each stretch of
// the buffer's room.
template <typename Range, typename Put>
void put_list(Writer& w, std::string_view key, const Range& list, Put put_one) {
    w.end(w.lv.open_array(w.key(w.begin(key.size() + 8), key)));
    for (const auto& v : list) w.end(put_one(w.lv.item(w.begin(3 * kNumber + 8)), v));
    w.end(w.lv.close_array(w.begin(1)));
}

// A SPLINE: its degree (71), whether it is closed (70 & 1), its knots, its
// weights where the file gives them, its control and its fit points.
void spline(const Record& e, Writer& w) {
    char* p = w.begin();
    p = put_integer(w.key(p, "degree"), e.integer[71]);
    p = put_bool(w.key(p, "closed"), e.integer[70] & 1);
    w.end(p);
    put_list(w, "knots", e.knots, put_real);
    if (!e.weights.empty()) put_list(w, "weights", e.weights, put_real);
    put_list(w, "control_points", e.control_points, put_xyz);
    put_list(w, "fit_points", e.fit_points, put_xyz);
    w.end(put_extrusion(w, w.begin(), e));
}

// A LEADER: its vertices, and whether it has an arrowhead at the first
// (71, 1 where absent).
void leader(const Record& e, Writer& w) {
    put_list(w, "vertices", e.leader_vertices, put_xyz);
    char* p = w.begin();
    p = put_integer(w.key(p, "has_arrowhead"), e.has(71) ? e.integer[71] : 1);
    w.end(put_extrusion(w, p, e));
}

// SOLID and TRACE: their four corners as the file has them, in their own
// coordinate system.
void corners(const Record& e, Writer& w) {
    char* p = w.begin();
    for (int i = 0; i < 4; ++i) {
        static constexpr std::string_view kKeys[] = {"vtx0", "vtx1", "vtx2", "vtx3"};
        p = put_point(w.key(p, kKeys[i]), e.real, 10 + i);
    }
    p = put_thickness(w, p, e);
    w.end(put_extrusion(w, p, e));
}

// XLINE and RAY: a point and the unit vector along which they run, in
// world coordinates.
void line_of(const Record& e, Writer& w) {
    char* p = w.begin();
    p = put_point(w.key(p, "start"), e.real, 10);
    w.end(put_point(w.key(p, "unit_vector"), e.real, 11));
}

// A DIMENSION: the block that draws it, its definition point and the
// middle of its text, its type (70) as the file has it and its text (1),
// where "<>" stands for the measurement.
void dimension(const Record& e, Writer& w) {
    w.key("block");
    w.text(e.text[2]);
    char* p = w.begin();
    p = put_point(w.key(p, "defpoint"), e.real, 10);
    p = put_point(w.key(p, "text_midpoint"), e.real, 11);
    p = put_integer(w.key(p, "dimtype"), e.integer[70]);
    w.end(p);
    w.key("text");
    w.text(e.text[1]);
    w.end(put_extrusion(w, w.begin(), e));
}

// Its attributes follow from the sequence, if any.
void insert(const Record& e, Writer& w) {
    w.key("block");
    w.text(e.text[2]);
    char* p = w.begin();
    p = put_point(w.key(p, "insert"), e.real, 10);
    p = put_point(w.key(p, "scale"), e.real[41], e.real[42], e.real[43]);
    p = put_field(w, p, "rotation", e.real[50]);
    p = put_integer(w.key(p, "column_count"), e.integer[70]);
    p = put_integer(w.key(p, "row_count"), e.integer[71]);
    p = put_field(w, p, "column_spacing", e.real[44]);
    p = put_field(w, p, "row_spacing", e.real[45]);
    w.end(put_extrusion(w, p, e));
}

// An MTEXT: its box's width (41), where its attachment point (71) lies, its
// direction (11-31) or rotation (50) where the file gives one, its line
// spacing (44) and style.
void mtext(const Record& e, Writer& w) {
    w.key("text");
    w.text(e.text[3], e.text[1]);
    w.key("plain_text");
    w.shown_mtext(e.text[3], e.text[1]);
    char* p = w.begin();
    p = put_point(w.key(p, "insert"), e.real, 10);
    p = put_field(w, p, "height", e.real[40]);
    p = put_field(w, p, "width", e.real[41]);
    p = put_integer(w.key(p, "attachment_point"), e.has(71) ? e.integer[71] : 1);
    if (e.has(11) || e.has(21) || e.has(31)) p = put_point(w.key(p, "text_direction"), e.real, 11);
    if (e.has(50)) p = put_field(w, p, "rotation", e.real[50]);
    p = put_field(w, p, "line_spacing_factor", e.has(44) ? e.real[44] : 1.0);
    w.end(p);
    put_style(e, w);
    w.end(put_extrusion(w, w.begin(), e));
}

void ellipse(const Record& e, Writer& w) {
    char* p = w.begin();
    p = put_point(w.key(p, "center"), e.real, 10);
    p = put_point(w.key(p, "major_axis"), e.real, 11);
    p = put_field(w, p, "ratio", e.real[40]);
    p = put_field(w, p, "start_parameter", e.real[41]);
    p = put_field(w, p, "end_parameter", e.real[42]);
    w.end(put_extrusion(w, p, e));
}

char* put_xy(char* p, XY v) { return put_point(p, v.x, v.y); }

// Part of one of a hatch's lists.
template <typename T>
std::span<const T> part(const List<T>& list, std::uint32_t first, std::uint32_t count) {
    return {list.begin() + first, count};
}

void hatch_edge(const Hatch& h, const HatchEdge& edge, Writer& w) {
    static constexpr std::string_view kTypes[] = {"line", "arc", "ellipse", "spline"};
    char* p = w.lv.open_object(w.lv.item(w.begin()));
    p = w.key(p, "type");
    *p++ = '"';
    p = put(p, kTypes[edge.type - 1]);
    *p++ = '"';
    switch (edge.type) {
    case 1:
        p = put_point(w.key(p, "start"), edge.x0, edge.y0);
        p = put_point(w.key(p, "end"), edge.x1, edge.y1);
        break;
    case 2:
    case 3:
        p = put_point(w.key(p, "center"), edge.x0, edge.y0);
        if (edge.type == 2) {
            p = put_field(w, p, "radius", edge.radius);
        } else {
            p = put_point(w.key(p, "major_axis"), edge.x1, edge.y1);
            p = put_field(w, p, "ratio", edge.radius);
        }
        p = put_field(w, p, "start_angle", edge.start);
        p = put_field(w, p, "end_angle", edge.end);
        p = put_bool(w.key(p, "ccw"), edge.ccw);
        break;
    default: {
        p = put_integer(w.key(p, "degree"), edge.degree);
        p = put_bool(w.key(p, "rational"), edge.rational);
        p = put_bool(w.key(p, "periodic"), edge.periodic);
        w.end(p);
        put_list(w, "knots", part(h.knots, edge.knot0, edge.knots), put_real);
        put_list(w, "control_points", part(h.control_points, edge.point0, edge.points), put_xy);
        if (edge.weights) put_list(w, "weights", part(h.weights, edge.weight0, edge.weights), put_real);
        put_list(w, "fit_points", part(h.fit_points, edge.fit0, edge.fits), put_xy);
        p = w.begin();
        if (edge.has_start_tangent) p = put_point(w.key(p, "start_tangent"), edge.tangents[0], edge.tangents[1]);
        if (edge.has_end_tangent) p = put_point(w.key(p, "end_tangent"), edge.tangents[2], edge.tangents[3]);
        break;
    }
    }
    w.end(w.lv.close_object(p));
}

// A HATCH: its pattern's name (2), whether it is filled solid (70 & 1),
// its elevation (30), and its boundary paths, each a polyline of vertices
// [x, y, bulge] or a list of edges, in its own coordinate system; the
// lines of its pattern where it has them. An edge of no known type (72
// not 1-4) is left out.
void hatch(const Record& e, Writer& w) {
    const Hatch& h = e.hatch;
    w.key("pattern_name");
    w.text(e.text[2]);
    char* p = w.begin();
    p = put_bool(w.key(p, "solid_fill"), e.integer[70] & 1);
    p = put_field(w, p, "elevation", e.real[30]);
    p = w.lv.open_array(w.key(p, "paths"));
    w.end(p);
    for (const HatchPath& path : h.paths) {
        p = w.lv.open_object(w.lv.item(w.begin()));
        p = put_integer(w.key(p, "flags"), path.flags);
        if (path.flags & 2) {
            p = put_bool(w.key(p, "closed"), path.closed);
            w.end(p);
            put_list(w, "vertices", part(h.vertices, path.first, path.count),
                     [](char* q, const Vertex& v) { return put_point(q, v.x, v.y, v.bulge); });
        } else {
            p = w.lv.open_array(w.key(p, "edges"));
            w.end(p);
            for (const HatchEdge& edge : part(h.edges, path.first, path.count))
                if (edge.type >= 1 && edge.type <= 4) hatch_edge(h, edge, w);
            w.end(w.lv.close_array(w.begin(1)));
        }
        w.end(w.lv.close_object(w.begin(1)));
    }
    p = w.lv.close_array(w.begin());
    if (!h.pattern.empty()) {
        p = put_field(w, p, "pattern_angle", e.real[52]);
        p = put_field(w, p, "pattern_scale", e.has(41) ? e.real[41] : 1.0);
        p = w.lv.open_array(w.key(p, "pattern_lines"));
        w.end(p);
        for (const PatternLine& l : h.pattern) {
            p = w.lv.open_object(w.lv.item(w.begin()));
            p = put_field(w, p, "angle", l.angle);
            p = put_point(w.key(p, "base_point"), l.base[0], l.base[1]);
            p = put_point(w.key(p, "offset"), l.offset[0], l.offset[1]);
            w.end(p);
            put_list(w, "dashes", part(h.dashes, l.dash0, l.dashes), put_real);
            w.end(w.lv.close_object(w.begin(1)));
        }
        p = w.lv.close_array(w.begin());
    }
    w.end(put_extrusion(w, p, e));
}

using Values = void (*)(const Record&, Writer&);

// The values each kind writes; nullptr: "reported":false. A POLYLINE, and
// an INSERT whose ATTRIBs follow, are one object with their sequence.
struct Row {
    Kind kind;
    Values values;
};

constexpr Row kRows[] = {
    {Kind::line, line},          {Kind::line3d, nullptr},   {Kind::point, point},
    {Kind::circle, circle},      {Kind::arc, arc},          {Kind::ellipse, ellipse},
    {Kind::text, text},          {Kind::attdef, nullptr},   {Kind::attrib, nullptr},
    {Kind::shape, nullptr},      {Kind::mtext, mtext},      {Kind::lwpolyline, lwpolyline},
    {Kind::polyline, nullptr},   {Kind::vertex, nullptr},   {Kind::seqend, nullptr},
    {Kind::face, face},          {Kind::solid, corners},    {Kind::trace, corners},
    {Kind::spline, spline},      {Kind::insert, insert},    {Kind::dimension, dimension},
    {Kind::xline, line_of},      {Kind::ray, line_of},      {Kind::leader, leader},
    {Kind::hatch, hatch},        {Kind::block, nullptr},    {Kind::endblk, nullptr},
    {Kind::layer, nullptr},      {Kind::other, nullptr},
};

static_assert(one_row_per_kind_and_other(kRows), "the JSON writer has a row for every kind, in order");

constexpr std::string_view kForms[] = {"ascii", "binary-r12", "binary-r13"};

}  // namespace

char* format_shortest(char* p, double v) { return shortest(p, v); }

class JsonReport::Impl {
public:
    explicit Impl(Stream& out) : out_(out), obj_(&out) {}

    void begin_drawing(const DrawingInfo& info) {
        w_.dec = info.decoder;
        in_block_.clear();
        w_.lv = Levels{};  // an object that a fault cut is left open
        seq_ = Seq::none;
        written_ = false;
        notices_.clear();
        form_ = info.form;
        pos_key_ = info.form == Form::ascii ? "line" : "offset";
        Buffer name;
        w_.b = &name;
        w_.name(info.file);
        file_.assign(name.view());
    }

    void header(const Header& h) {
        if (written_) return;
        drawing(&h);
    }

    // A LAYER of the TABLES section; a BLOCK, its entities and its ENDBLK.
    void record(Section s, const Record& e) {
        if (s == Section::entities) return entity(e);
        if (s == Section::tables) {
            if (e.type == Kind::layer) layer(e);
            return;
        }
        if (e.type == Kind::block || e.type == Kind::endblk) {
            flush_sequence();
            in_block_.clear();
            if (e.type == Kind::block) block(e);
            return;
        }
        if (!in_block_.empty()) entity(e);
    }

    void entity(const Record& e) {
        if (!written_) drawing(nullptr);
        if (e.seq.ends_open) flush_sequence();
        switch (e.seq.step) {
        case Role::polyline: return begin_polyline(e);
        case Role::vertex: return vertex(e);
        case Role::insert: return begin_insert(e);
        case Role::attrib: return attrib(e);
        case Role::seqend: return flush_sequence();
        case Role::alone: break;
        }
        const Row& row = kRows[static_cast<std::size_t>(e.type)];
        obj_.clear();
        w_.b = &obj_;
        head(e);
        if (row.values) {
            row.values(e, w_);
        } else {
            w_.key("reported");
            w_.raw("false");
        }
        char* p = w_.begin(32);
        if (e.type == Kind::insert) p = w_.lv.close_array(w_.lv.open_array(w_.key(p, "attributes")));
        w_.end(line_end(p));
        out_.write(obj_.view());
    }

    // A sequence does not run on past the end of its section, nor past the
    // end of a drawing read to its end; one that a fault cuts is dropped.
    // Nor does a block.
    void end_section() {
        flush_sequence();
        in_block_.clear();
    }

    void end_drawing(int status) {
        if (status == 0) flush_sequence();
        seq_ = Seq::none;
        if (!written_) drawing(nullptr);
    }

    // A mend, or the fault of a malformed drawing: an object in the stream
    // where it was met, after the drawing's own object.
    void notice(std::string_view kind, long long pos, std::string_view message) {
        Buffer& b = written_ ? obj_ : notices_;
        if (written_) obj_.clear();
        w_.b = &b;
        // A notice stands between objects, even where a sequence is held
        // open, or a fault cut one: it has levels of its own.
        Levels held = w_.lv;
        w_.lv = Levels{};
        w_.end(w_.lv.open_object(w_.begin(1)));
        w_.key("kind");
        w_.text(kind);
        char* p = put(w_.key(w_.begin(), "file"), file_);
        w_.end(put_integer(w_.key(p, pos_key_), pos));
        w_.key("message");
        w_.text(message);
        w_.end(line_end(w_.begin(2)));
        w_.lv = held;
        if (written_) out_.write(obj_.view());
    }

private:
    enum class Seq : std::uint8_t { none, polyline, insert };

    // The drawing's own object, with the HEADER's values that the file has.
    void drawing(const Header* h) {
        written_ = true;
        obj_.clear();
        w_.b = &obj_;
        w_.end(w_.lv.open_object(w_.begin(1)));
        w_.key("kind");
        w_.raw("\"drawing\"");
        w_.key("file");
        w_.raw(file_);
        w_.key("form");
        w_.raw("\"");
        w_.raw(kForms[static_cast<int>(form_)]);
        w_.raw("\"");
        if (h) {
            if (h->has_acadver) {
                w_.key("version");
                w_.text(h->acadver);
            }
            char* p = w_.begin();
            if (h->has_insunits) p = put_integer(w_.key(p, "units"), h->insunits);
            w_.end(p);
            if (h->has_codepage) {
                w_.key("codepage");
                w_.text(h->codepage);
            }
            p = w_.begin();
            if (h->has_extmin) p = put_point(w_.key(p, "extmin"), h->extmin[0], h->extmin[1], h->extmin[2]);
            if (h->has_extmax) p = put_point(w_.key(p, "extmax"), h->extmax[0], h->extmax[1], h->extmax[2]);
            w_.end(p);
        }
        w_.end(line_end(w_.begin(2)));
        out_.write(obj_.view());
        // What was mended before the drawing's object could be written.
        out_.write(notices_.view());
        notices_.clear();
    }

    // kind, file, line or offset, handle, layer: the keys every entity
    // object begins with.
    void head(const Record& e) {
        w_.end(w_.key(w_.lv.open_object(w_.begin(16)), "kind"));
        w_.text(e.kind);
        char* p = where(w_.begin(file_.size() + in_block_.size() + 64), e);
        if (!in_block_.empty()) p = put(w_.key(p, "in_block"), in_block_);
        w_.end(p);
        if (e.has(5)) {
            w_.key("handle");
            w_.text(e.handle());
        }
        if (e.has(8)) {
            w_.key("layer");
            w_.text(e.layer());
        }
        common(e);
    }

    // A LAYER table entry: its name, colour (negative when it is off),
    // linetype, lineweight and states (70: 1 frozen, 4 locked).
    void layer(const Record& e) {
        open_object("layer", e);
        w_.key("name");
        w_.text(e.text[2]);
        char* p = w_.begin();
        int colour = e.has(62) ? e.integer[62] : 7;
        p = put_integer(w_.key(p, "color"), colour < 0 ? -colour : colour);
        w_.end(p);
        if (e.has(6)) {
            w_.key("linetype");
            w_.text(e.linetype());
        }
        p = w_.begin();
        if (e.has_lineweight) p = put_integer(w_.key(p, "lineweight"), e.lineweight());
        p = put_bool(w_.key(p, "off"), colour < 0);
        p = put_bool(w_.key(p, "frozen"), e.integer[70] & 1);
        p = put_bool(w_.key(p, "locked"), e.integer[70] & 4);
        w_.end(line_end(p));
        out_.write(obj_.view());
    }

    // A BLOCK: its name and base point; the entities up to its ENDBLK
    // follow as ordinary objects that name it.
    void block(const Record& e) {
        open_object("block", e);
        // Its name as a JSON string, kept whole for its entities.
        Buffer name;
        w_.b = &name;
        w_.text(e.text[2]);
        in_block_.assign(name.view());
        w_.b = &obj_;
        w_.key("name");
        w_.raw(in_block_);
        char* p = w_.begin();
        p = put_point(w_.key(p, "base_point"), e.real, 10);
        w_.end(line_end(p));
        out_.write(obj_.view());
    }

    // An object of the drawing's tables and blocks, begun with the keys
    // every such object has.
    void open_object(std::string_view kind, const Record& e) {
        if (!written_) drawing(nullptr);
        obj_.clear();
        w_.b = &obj_;
        char* p = w_.begin(kind.size() + file_.size() + 64);
        p = put(w_.key(w_.lv.open_object(p), "kind"), "\"");
        p = put(p, kind);
        *p++ = '"';
        w_.end(where(p, e));
    }

    // The file and the line or offset of a record.
    char* where(char* p, const Record& e) {
        p = put(w_.key(p, "file"), file_);
        return put_integer(w_.key(p, pos_key_), e.pos);
    }

    // The values every entity may have, where the file states them, as it
    // states them.
    void common(const Record& e) {
        // Most entities have none of them: one test for all.
        constexpr std::uint64_t kLow = 1ull << 6 | 1ull << 48 | 1ull << 60 | 1ull << 62, kHigh = 1ull << (67 - 64);
        if (!((e.present[0] & kLow) | (e.present[1] & kHigh)) && !e.has_lineweight && !e.has_true_color) return;
        if (e.has(6)) {
            w_.key("linetype");
            w_.text(e.linetype());
        }
        char* p = w_.begin();
        if (e.has(62)) p = put_integer(w_.key(p, "color"), e.color());
        if (e.has_true_color) p = put_integer(w_.key(p, "true_color"), e.true_color());
        if (e.has_lineweight) p = put_integer(w_.key(p, "lineweight"), e.lineweight());
        if (e.has(48)) p = put_number(w_.key(p, "ltscale"), e.ltscale());
        if (e.has(60)) p = put_integer(w_.key(p, "invisible"), e.integer[60]);
        if (e.has(67)) p = put_integer(w_.key(p, "paperspace"), e.integer[67]);
        w_.end(p);
    }

    void begin_sequence(Seq s, const Record& e) {
        seq_ = s;
        seq_head_.clear();
        vertices_.clear();
        faces_.clear();
        w_.b = &seq_head_;
        head(e);
    }

    // A polygon mesh numbers its vertices [m,n], n running first, as the
    // text report does; a polyface mesh has faces besides its vertices.
    void begin_polyline(const Record& e) {
        begin_sequence(Seq::polyline, e);
        int flags = e.integer[70];
        mesh_ = e.seq.form == PolylineForm::mesh;
        polyface_ = e.seq.form == PolylineForm::polyface;
        indices_.clear();
        char* p = w_.begin();
        p = put_integer(w_.key(p, "flags"), flags);
        p = put_bool(w_.key(p, "closed"), flags & 1);
        if (e.seq.form == PolylineForm::plane) p = put_field(w_, p, "elevation", e.real[30]);
        p = put_field(w_, p, "start_width", e.real[40]);
        p = put_field(w_, p, "end_width", e.real[41]);
        if (mesh_) {
            p = put_integer(w_.key(p, "m"), e.integer[71]);
            p = put_integer(w_.key(p, "n"), e.integer[72]);
            p = put_bool(w_.key(p, "m_closed"), flags & 1);
            p = put_bool(w_.key(p, "n_closed"), flags & 32);
            p = put_integer(w_.key(p, "surface"), e.integer[75]);
        } else if (polyface_) {
            p = put_integer(w_.key(p, "vertex_count"), e.integer[71]);
            p = put_integer(w_.key(p, "face_count"), e.integer[72]);
        }
        p = put_thickness(w_, p, e);
        w_.end(put_extrusion(w_, p, e));
    }

    // A polyline's vertices and faces are held as numbers until it is
    // whole, and written then.
    void vertex(const Record& e) {
        const std::int16_t* i = e.integer;
        if (e.seq.vertex == VertexRole::face) {
            faces_.push_back(Face{{i[71], i[72], i[73], i[74]}});
            return;
        }
        vertices_.push_back(HeldVertex{e.real[10], e.real[20], e.real[30], e.real[40], e.real[41], e.real[42]});
        if (mesh_) indices_.push_back(MeshIndex{e.seq.m, e.seq.n});
    }

    // An INSERT's object is held with its attributes, as they come, until
    // its sequence ends.
    void begin_insert(const Record& e) {
        begin_sequence(Seq::insert, e);
        insert(e, w_);
        w_.end(w_.lv.open_array(w_.key(w_.begin(16), "attributes")));
    }

    void attrib(const Record& e) {
        w_.b = &seq_head_;
        w_.end(w_.key(w_.lv.open_object(w_.lv.item(w_.begin(16))), "tag"));
        w_.text(e.text[2]);
        w_.key("text");
        w_.text(e.text[1]);
        char* p = w_.begin();
        p = put_point(w_.key(p, "insert"), e.real, 10);
        p = put_field(w_, p, "height", e.real[40]);
        p = put_field(w_, p, "rotation", e.real[50]);
        p = put_bool(w_.key(p, "invisible"), e.integer[70] & 1);
        w_.end(p);
        put_style(e, w_);
        w_.end(w_.lv.close_object(w_.begin(1)));
    }

    void flush_sequence() {
        if (seq_ == Seq::none) return;
        if (seq_ == Seq::polyline) {
            out_.write(seq_head_.view());
            write_vertices();
            out_.end(line_end(out_.begin(2)));
        } else {
            w_.b = &seq_head_;
            w_.end(line_end(w_.lv.close_array(w_.begin(3))));
            out_.write(seq_head_.view());
        }
        seq_ = Seq::none;
    }

    // The end of an object, which ends its line.
    char* line_end(char* p) {
        p = w_.lv.close_object(p);
        assert(w_.lv.whole());
        *p++ = '\n';
        return p;
    }

    // A polygon mesh's vertices with their [m,n]; a polyface mesh's faces
    // with their vertex indices as the file has them (negative for an
    // invisible edge), the 0s (no vertex) left out. Once per sequence: kept
    // out of the dispatch of every entity.
    [[gnu::noinline]] void write_vertices() {
        Levels& lv = w_.lv;
        out_.end(lv.open_array(lv.key(out_.begin(16), "vertices")));
        const MeshIndex* mi = indices_.begin();
        // A few vertices to each stretch of the stream's room.
        constexpr std::size_t kVertex = 6 * kNumber + 128, kStretch = 16;
        const HeldVertex *v = vertices_.begin(), *end = vertices_.end();
        while (v != end) {
            const HeldVertex* stop = end - v > static_cast<std::ptrdiff_t>(kStretch) ? v + kStretch : end;
            char* p = out_.begin(kStretch * kVertex);
            for (; v != stop; ++v) {
                p = lv.open_object(lv.item(p));
                if (mesh_) {
                    p = lv.open_array(lv.key(p, "index"));
                    p = put_integer(lv.item(p), mi->m);
                    p = put_integer(lv.item(p), mi->n);
                    p = lv.close_array(p);
                    ++mi;
                }
                p = put_point(lv.key(p, "location"), v->x, v->y, v->z);
                p = put_number(lv.key(p, "start_width"), v->start_width);
                p = put_number(lv.key(p, "end_width"), v->end_width);
                p = put_number(lv.key(p, "bulge"), v->bulge);
                p = lv.close_object(p);
            }
            out_.end(p);
        }
        out_.end(lv.close_array(out_.begin(1)));
        if (!polyface_) return;
        out_.end(lv.open_array(lv.key(out_.begin(16), "faces")));
        for (const Face& f : faces_) {
            char* p = out_.begin(5 * kNumber + 8);
            p = lv.open_array(lv.item(p));
            for (std::int16_t index : f.index)
                if (index != 0) p = put_integer(lv.item(p), index);
            p = lv.close_array(p);
            out_.end(p);
        }
        out_.end(lv.close_array(out_.begin(1)));
    }

    Stream& out_;
    Writer w_;
    Form form_ = Form::ascii;
    bool written_ = false;    // the drawing's object
    std::string file_;        // the file name as a JSON string
    std::string_view pos_key_;  // "line" or "offset"
    Buffer notices_;            // mends made before the drawing's object
    Buffer obj_;              // the object being written, on its way to out_
    // The open sequence: its object so far (an INSERT's with its attributes
    // as they are written), a polyline's vertices and a polyface mesh's
    // faces.
    Seq seq_ = Seq::none;
    Buffer seq_head_;
    std::string in_block_;  // the name of the block being read, as a JSON string; empty outside one
    struct HeldVertex {
        double x, y, z, start_width, end_width, bulge;
    };
    static_assert(sizeof(HeldVertex) == 48, "a held vertex is its six numbers");
    struct Face {
        std::int16_t index[4];  // 71-74
    };
    struct MeshIndex {
        std::int16_t m, n;
    };
    List<HeldVertex> vertices_;
    List<MeshIndex> indices_;  // of a polygon mesh's vertices, one each
    List<Face> faces_;
    bool mesh_ = false, polyface_ = false;
};

JsonReport::JsonReport(Stream& out) : impl_(std::make_unique<Impl>(out)) {}
JsonReport::~JsonReport() = default;
void JsonReport::begin_drawing(const DrawingInfo& info) { impl_->begin_drawing(info); }
void JsonReport::header(const Header& h) { impl_->header(h); }
void JsonReport::entity(Section s, const Record& e) { impl_->record(s, e); }
void JsonReport::end_section(Section) { impl_->end_section(); }
void JsonReport::end_drawing(int status) { impl_->end_drawing(status); }
void JsonReport::mend(long long pos, std::string_view what) { impl_->notice("mend", pos, what); }
void JsonReport::fault(long long pos, std::string_view message) { impl_->notice("error", pos, message); }

}  // namespace dxf::modern
