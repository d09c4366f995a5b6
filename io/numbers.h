// Number conversions with the C library's exact results: reading as sscanf
// does with "%hd" and "%lf", writing as printf does with "%g" and "%d".
// The fast paths decide only what they can prove; everything else goes to
// the C library itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dxf {

// "%hd" on the text, with a value outside -32768..32767 refused.
bool parse_short(std::string_view text, std::int16_t& out);

// "%lf" on the text. On a refusal out is left as it was.
bool parse_real(std::string_view text, double& out);

// The same for a text followed by at least kPad readable bytes of the same
// buffer, which the word-at-a-time paths may load but never use.
inline constexpr std::size_t kPad = 16;
bool parse_short_padded(std::string_view text, std::int16_t& out);
bool parse_real_padded(std::string_view text, double& out);

// The plain forms, read in place at p, which must have 32 readable bytes:
// [-]digits[.digits] (no exponent, at most 19 digits), and blanks followed
// by one to three digits. The end of the number, or nullptr when the text
// at p is not of that form and the general conversion must decide; the
// caller checks that the number ends where its line does.
const char* plain_decimal(const char* p, double& out);
const char* plain_code(const char* p, std::int16_t& out);

// Room format_g needs at p: the longest text is 13 bytes ("-1.23457e-308"),
// and it may store whole words a little past the end of what it returns.
inline constexpr int kMaxG = 24;

// printf "%g"; returns the end of the text.
char* format_g(char* p, double v);

// printf "%d".
char* format_d(char* p, int v);

}  // namespace dxf
