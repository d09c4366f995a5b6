// The strings of a drawing as UTF-8. Drawings of AC1021 (R2007) and later
// hold UTF-8; older ones hold bytes of the code page their $DWGCODEPAGE
// names (ANSI_1252 when it names none, one this system cannot convert, or
// one whose bytes below 0x80 are not ASCII).
// In either, \U+XXXX stands for the character XXXX. What does not decode
// becomes U+FFFD, one for each byte or ill-formed run: nothing is dropped.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dxf {

inline constexpr char32_t kReplacement = 0xFFFD;

// Writes code point cp (at most U+10FFFF, no surrogate) as UTF-8 at p; the
// end of what it wrote (at most 4 bytes).
char* put_utf8(char* p, char32_t cp);

// Appends s to out with every maximal ill-formed subsequence replaced by
// U+FFFD, as Unicode recommends (and as Python's "replace" does).
void append_valid_utf8(std::string_view s, std::string& out);

// Appends UTF-8 text to out with each \U+XXXX (four hex digits in either
// case) replaced by its character. A high and a low surrogate in a row make
// one character; a lone surrogate becomes U+FFFD. A \U+ without four hex
// digits after it stays as it is.
void append_expanded(std::string_view utf8, std::string& out);

// The iconv name of a $DWGCODEPAGE value (ANSI_1252, DOS850, ...), in any
// case; empty for a name it does not know.
std::string iconv_name(std::string_view codepage);

// Whether a drawing of this $ACADVER holds UTF-8 strings (AC1021 and later).
bool holds_utf8(std::string_view acadver);

// The decoding of one drawing's strings. The conversion descriptor is
// opened at the first string that needs it, once per drawing, and closed by
// reset() or the destructor.
class TextDecoder {
public:
    TextDecoder() = default;
    ~TextDecoder() { close(); }
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;

    // A new drawing, of this $ACADVER and $DWGCODEPAGE (empty when the
    // file has none).
    void reset(std::string_view acadver = {}, std::string_view codepage = {});

    // Appends the text of the drawing's string s to out, as UTF-8.
    void decode(std::string_view s, std::string& out);

    // The same for a long text a part at a time, so that it is never held
    // decoded whole: begin_parts() with the pieces of the whole text, then
    // part() for each of its parts in order (any cut will do), last for the
    // final one. Each appends the UTF-8 of what is decided by then; all of
    // them together append what decode() appends for the text joined.
    void begin_parts(std::initializer_list<std::string_view> whole);
    void part(std::string_view s, bool last, std::string& out);

    // The iconv name in use for this drawing, empty for UTF-8 (for tests).
    const std::string& charset() const { return charset_; }

private:
    void close();
    bool open();
    // Converts s, of a text that goes on past it unless last; the number
    // of bytes of s converted.
    std::size_t convert(std::string_view s, std::string& out, bool last);

    bool utf8_ = false;
    std::string charset_ = "CP1252";
    void* cd_ = nullptr;  // iconv_t, opened on demand
    bool open_failed_ = false;
    std::string scratch_;
    // A text decoded in parts: whether it is ASCII, its bytes not yet
    // converted, and what was converted but not yet expanded.
    bool parts_ascii_ = true;
    std::string held_, converted_;
};

}  // namespace dxf
