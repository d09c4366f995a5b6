// The group reader of the modern reading: today's group codes, strict
// values, strings kept whole, and the place of every group, so that a
// malformed drawing can be reported at its line or byte. One contract for
// the ASCII form and both binary forms; the form is chosen once per drawing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "groups/codes.h"
#include "groups/modern/faults.h"
#include "groups/input.h"
#include "io/hex.h"

namespace dxf::modern {

enum class Form : std::uint8_t { ascii, binary_r12, binary_r13 };

// Bytes that can be read past the end of every group text: texts are
// copied a word at a time.
inline constexpr std::size_t kTextPad = 16;

// The group most recently read. Its text stays valid until the next read,
// and is followed by kTextPad readable bytes (of the input block, or of the
// padding behind a text gathered from several blocks).
struct Group {
    int code = 0;
    ValueClass cls = ValueClass::none;
    // Strings, handles and comments; a binary chunk as its hex digits
    // (ASCII) or its bytes (binary).
    std::string_view text;
    double real = 0.0;
    long long integer = 0;  // every integer class and booleans
    long long pos = 0;      // the line of its code (ASCII), the offset of its record (binary)
};

struct Reader {
    Input in;
    Group g;
    Form form = Form::ascii;
    long long line = 0;  // ASCII: lines read so far
    bool ended = false;  // ASCII: a Ctrl-Z ended the input
    std::string spill;   // a line or value that spans blocks, with padding
    Fault fault;         // the last fault met
    FaultPolicy* policy = nullptr;

    // A recovering reading: a group that a mend changed (written back in
    // the normal form); where the group being read starts in what the
    // writer of --dxf holds; the bytes of the record under way, from
    // in.keep_record, with the file offset of their first byte (binary);
    // and the source that reading restarts from after a search.
    bool mended = false;
    std::size_t mark = 0;
    Bytes kept;
    long long kept_off = 0;
    ReplaySource replay;
};

// Starts reading src in the given form; lead holds the bytes already read
// from it (after the byte-order mark or the binary lead-in), at file
// position offset; policy decides what its faults do.
void start(Reader& r, Form form, Source* src, std::string_view lead, long long offset, FaultPolicy& policy);

// Each form's reader, next_ascii and next_binary<1 or 2>, reads the next
// group: 1 when it is current; 0 when the input ended before a group began;
// -1 when it is malformed, with r.fault set.
using NextFn = int (*)(Reader&);

// Raises a fault where the reading met it: r.fault holds it, and the
// policy hears of it. -1, as no place mends yet. Out of line, so that the
// loops that can meet a fault carry only its call.
[[gnu::cold, gnu::noinline]] int fail(Reader& r, FaultKind kind, long long pos, long long code = 0,
                                      std::string_view text = {}, ValueClass cls = ValueClass::none);
// A fault that quotes a text without a code, or names a section.
[[gnu::cold, gnu::noinline]] int fail(Reader& r, FaultKind kind, long long pos, std::string_view text,
                                      std::string_view section = {});
// The same for a fault already set in r.fault (by the collector).
[[gnu::cold, gnu::noinline]] int raised(Reader& r);

// Where the input ended: the last line read (ASCII) or the file's size.
long long end_pos(const Reader& r);

// A text as the modern reading shows it, handed to put(const char*,
// std::size_t) in pieces: bytes below 0x20 and 0x7F as \xHH, runs of the
// others as they are.
template <typename Put>
void put_shown(std::string_view s, Put put) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        auto u = static_cast<unsigned char>(s[i]);
        if (u >= 0x20 && u != 0x7F) continue;
        put(s.data() + from, i - from);
        const char esc[4] = {'\\', 'x', hex_upper(u >> 4), hex_upper(u)};
        put(esc, std::size_t{4});
        from = i + 1;
    }
    put(s.data() + from, s.size() - from);
}

// A text as messages show it: its first kShownBytes bytes, shown.
std::string shown(std::string_view text);

}  // namespace dxf::modern
