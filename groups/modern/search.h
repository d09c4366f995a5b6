// What a recovering reading needs beyond the group reader: what a record's
// name may be and the section it belongs to, the standard section names,
// the value mends, and the search for the next record after a line that is
// not a group code, in the ASCII form and both binary forms. The search
// reads on from the record's bytes, which the reading keeps, and restarts
// the reader at the record it finds, through a source that serves the
// bytes read past it before the rest of the file.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "groups/modern/reader.h"

namespace dxf::modern {

namespace detail {

// Of each byte: 1 when a name may hold it, 3 when it is a letter.
struct NameChars {
    unsigned char of[256] = {};
    constexpr NameChars() {
        for (int c = '0'; c <= '9'; ++c) of[c] = 1;
        for (int c = 'A'; c <= 'Z'; ++c) of[c] = of[c + 0x20] = 3;
        of[static_cast<unsigned char>('_')] = of[static_cast<unsigned char>('$')] = 1;
        of[static_cast<unsigned char>('*')] = of[static_cast<unsigned char>('-')] = 1;
    }
};
inline constexpr NameChars kNameChars;

// Of each length up to 16: the bytes of the two words that a text of that
// length fills.
struct WordMasks {
    std::uint64_t of[17][2] = {};
    constexpr WordMasks() {
        for (std::size_t n = 0; n <= 16; ++n)
            for (std::size_t i = 0; i < n; ++i) of[n][i / 8] |= std::uint64_t{0xff} << (8 * (i % 8));
    }
};
inline constexpr WordMasks kWordMasks;

}  // namespace detail

// What a record's code 0 may hold under --recover: letters, digits, _, $,
// *, -, at least one letter. Inline: a recovering reading asks it of every
// record.
inline bool is_record_name(std::string_view t) {
    unsigned all = 3, any = 0;
    for (char c : t) {
        unsigned f = detail::kNameChars.of[static_cast<unsigned char>(c)];
        all &= f | 2;
        any |= f;
    }
    return (all & 1) && (any & 2);
}

// The same of a group's text, which kTextPad readable bytes follow: a name
// of up to 16 bytes is told at once, its bytes as one vector.
inline bool is_record_name_of(const Group& g) {
#if defined(__SSE2__)
    static_assert(kTextPad >= 16);
    std::size_t n = g.text.size();
    if (n == 0 || n > 16) return is_record_name(g.text);
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(g.text.data()));
    auto within = [](__m128i x, char lo, char hi) {
        return _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(x, _mm_set1_epi8(lo)), x),
                             _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(hi)), x));
    };
    __m128i letter = within(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 'z');
    __m128i other = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('_')), _mm_cmpeq_epi8(v, _mm_set1_epi8('$'))),
                                 _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('*')), _mm_cmpeq_epi8(v, _mm_set1_epi8('-'))));
    __m128i ok = _mm_or_si128(_mm_or_si128(letter, within(v, '0', '9')), other);
    unsigned mask = (1u << n) - 1;
    auto oks = static_cast<unsigned>(_mm_movemask_epi8(ok)), letters = static_cast<unsigned>(_mm_movemask_epi8(letter));
    return (oks & mask) == mask && (letters & mask) != 0;
#else
    return is_record_name(g.text);
#endif
}

// The record names a recovering reading has taken, the last one kept: the
// records of a drawing come in runs of a kind, and the name of the run is
// told by comparing two words of its text (which kTextPad readable bytes
// follow) with it.
class RecordNames {
public:
    bool ok(const Group& g) {
        std::size_t n = g.text.size();
        if (n == 0 || n > 16) return is_record_name(g.text);
        std::uint64_t a, b;
        std::memcpy(&a, g.text.data(), 8);
        std::memcpy(&b, g.text.data() + 8, 8);
        a &= detail::kWordMasks.of[n][0];
        b &= detail::kWordMasks.of[n][1];
        if (((a ^ a_) | (b ^ b_) | (n ^ n_)) == 0) return true;
        if (!is_record_name_of(g)) return false;
        a_ = a;
        b_ = b;
        n_ = n;
        return true;
    }

private:
    std::uint64_t a_ = 0, b_ = 0, n_ = 0;  // n_ 0: none taken yet
};

// The section a record name belongs to: CLASSES, TABLES, BLOCKS, ENTITIES,
// or OBJECTS for any other name.
std::string_view section_of(std::string_view name);

// Whether a record of this name stands in the section: entities stand in
// BLOCKS too; in HEADER only variables stand; any other name stands
// anywhere during a search.
bool stands_in(std::string_view name, std::string_view section);

// The standard section name that t is, in any case (and without blanks
// around it), or empty.
std::string_view standard_section(std::string_view t);

// A real written with a decimal comma: blanks as for any real, an optional
// sign, digits, one comma, digits, an optional exponent; read as with a
// point. False when t is no such text.
bool comma_real(std::string_view t, double& v);

// A real that is a whole number fitting lo..hi (1.0, 2e1).
bool whole_real(std::string_view t, long long lo, long long hi, long long& v);

// The record found by a search: the line (ASCII) or offset (binary) where
// reading restarts, or the end of the input.
struct Found {
    bool ended = false;
    long long pos = 0;       // of the record found
    long long last = 0;      // the last line or byte skipped
    std::string name;        // of the record found: its code 0's value, or a variable
    bool variable = false;   // a 9 that starts a HEADER variable
};

// Searches from `head` (the bytes read after the place where the search
// starts, whose first line is line `line`), then the rest of the input,
// for the next record: a 0 before SECTION, ENDSEC, EOF or a name (in the
// HEADER, a 9 before a $ name too), followed by a group that reads. The
// reader restarts there.
// With listed set, a record name must be one of a section's list (or
// SECTION, ENDSEC, EOF): in the sections whose records have listed names,
// a 0 before any other name is far likelier a value out of step.
Found search_ascii(Reader& r, std::string_view head, long long line, bool header, bool listed);
// The same in a binary form: head starts at file offset `offset`.
Found search_binary(Reader& r, std::string_view head, long long offset, bool header, bool listed);

}  // namespace dxf::modern
