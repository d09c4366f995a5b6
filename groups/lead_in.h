// The lead-in of a binary DXF file: its sentinel, then CR, LF, Ctrl-Z and
// NUL. The first record starts right after it; a file whose first bytes
// are the sentinel is binary.
#pragma once

#include <cstddef>
#include <string_view>

namespace dxf {

inline constexpr std::string_view kBinaryLeadIn{"AutoCAD Binary DXF\r\n\x1a\0", 22};
inline constexpr std::string_view kBinarySentinel = kBinaryLeadIn.substr(0, 18);
inline constexpr std::size_t kLeadIn = kBinaryLeadIn.size();

}  // namespace dxf
