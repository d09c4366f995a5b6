// The hex digits, one table for every writer: \xHH in reports and
// messages, colours and \u escapes in the picture and the JSON.
#pragma once

namespace dxf {

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

// The digit of v (0-15) in upper case, and in lower: setting bit 5 leaves
// '0'-'9' as they are and turns 'A'-'F' into 'a'-'f'.
constexpr char hex_upper(unsigned v) { return kHexDigits[v & 15]; }
constexpr char hex_lower(unsigned v) { return static_cast<char>(kHexDigits[v & 15] | 0x20); }

}  // namespace dxf
