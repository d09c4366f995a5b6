// The current group of the classic reading: the one DXF group (code and
// value) most recently read, and the class that decides where its value lands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "groups/codes.h"

namespace dxf {

// Room for a string value: 199 characters and the terminator.
inline constexpr std::size_t kTextSize = 200;

// Copies a text into a fixed slot: at most N - 1 characters, always
// followed by the terminator; returns the length kept. The source must have
// 16 readable bytes, since a short text is copied as one 16-byte block.
template <std::size_t N>
std::size_t keep_text(char (&slot)[N], const char* src, std::size_t len) {
    static_assert(N >= 16);
    std::size_t n = len < N - 1 ? len : N - 1;
    if (n < 16)
        std::memcpy(slot, src, 16);
    else
        std::memcpy(slot, src, n);
    slot[n] = '\0';
    return n;
}

struct Group {
    std::int16_t gcode = 0;
    char gtext[kTextSize] = {};
    std::size_t gtext_len = 0;  // length of gtext, kept so names compare without strlen
    double greal = 0.0;
    std::int16_t gint = 0;
};

// The class of a code in the classic reading: the classic table's entry.
constexpr ValueClass class_of(int code) { return kClassicCodes.of(code); }

}  // namespace dxf
