// Number conversions with the C library's exact results: reading as sscanf
// does with "%hd" and "%lf", writing as printf does with "%g" and "%d".
// The fast paths decide only what they can prove; everything else goes to
// the C library itself.
#pragma once

#include <cstdint>
#include <string_view>

namespace dxf {

// "%hd" on the text, with a value outside -32768..32767 refused.
bool parse_short(std::string_view text, std::int16_t& out);

// "%lf" on the text. On a refusal out is left as it was.
bool parse_real(std::string_view text, double& out);

// Longest text format_g writes: "-1.23457e-308".
inline constexpr int kMaxG = 16;

// printf "%g"; returns the end of what was written.
char* format_g(char* p, double v);

// printf "%d".
char* format_d(char* p, int v);

}  // namespace dxf
