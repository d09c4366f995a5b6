// The current group: the one DXF group (code and value) most recently read,
// and the value classes that decide by its code where a value lands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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

enum class ValueClass : std::uint8_t { none, string, real, integer, comment };

// One table for every reader, the collector and the group dump. The bounds
// are inclusive; every code outside them makes a group malformed.
constexpr ValueClass class_of(int code) {
    if (code >= 0 && code <= 9) return ValueClass::string;
    if (code >= 10 && code <= 59) return ValueClass::real;
    if (code >= 60 && code <= 79) return ValueClass::integer;
    if (code >= 210 && code <= 239) return ValueClass::real;
    if (code == 999) return ValueClass::comment;
    return ValueClass::none;
}

static_assert(class_of(-1) == ValueClass::none);
static_assert(class_of(0) == ValueClass::string && class_of(9) == ValueClass::string);
static_assert(class_of(10) == ValueClass::real && class_of(59) == ValueClass::real);
static_assert(class_of(60) == ValueClass::integer && class_of(79) == ValueClass::integer);
static_assert(class_of(80) == ValueClass::none && class_of(209) == ValueClass::none);
static_assert(class_of(210) == ValueClass::real && class_of(239) == ValueClass::real);
static_assert(class_of(240) == ValueClass::none && class_of(255) == ValueClass::none);
static_assert(class_of(998) == ValueClass::none && class_of(999) == ValueClass::comment);
static_assert(class_of(1000) == ValueClass::none);

}  // namespace dxf
