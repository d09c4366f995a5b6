// The faults of the modern reading as data: one kind for each way a drawing
// can be malformed, one table of message templates in the kinds' order, a
// fault as its kind, its place and its arguments, and the policy that
// decides, once per run, what a fault does to the reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "groups/codes.h"

namespace dxf::modern {

enum class FaultKind : std::uint8_t {
    code_not_integer,
    unknown_code,
    code_out_of_range,
    nul_byte,
    end_before_value,
    not_real,
    not_integer,
    not_hex,
    value_out_of_range,
    cut_code,
    cut_value,
    not_finite,
    binary_comment,
    cut_lead_in,
    no_section_name,
    section_in_section,
    entities_head,
    endsec_outside,
    record_outside,
    group_outside,
    end_after_section,
    end_in_section,
    no_section,
    vertex_before_first,
    vertex_count,
    number_of_kinds,  // not a kind: what the table's rows are counted against
};

inline constexpr std::size_t kFaultKinds = static_cast<std::size_t>(FaultKind::number_of_kinds);

// A message names its arguments in braces: {code} the group code, {text} a
// text from the file, {section} a section name (both cut to 40 bytes, with
// control bytes shown as \xHH), {type} the type of a value, {count} and
// {stated} the vertices read and those that the 90 states.
struct FaultRow {
    FaultKind kind;
    std::string_view message;
};

inline constexpr FaultRow kFaultRows[] = {
    {FaultKind::code_not_integer, "group code is not an integer: '{text}'"},
    {FaultKind::unknown_code, "unknown group code {code}"},
    // A code that no 32-bit integer holds, named as the file writes it.
    {FaultKind::code_out_of_range, "unknown group code {text}"},
    {FaultKind::nul_byte, "line holds a NUL byte: '{text}'"},
    {FaultKind::end_before_value, "the file ends before the value of group {code}"},
    {FaultKind::not_real, "value of group {code} is not a real: '{text}'"},
    {FaultKind::not_integer, "value of group {code} is not an integer: '{text}'"},
    {FaultKind::not_hex, "value of group {code} is not hex digit pairs: '{text}'"},
    {FaultKind::value_out_of_range, "value of group {code} is out of range for a {type}: '{text}'"},
    {FaultKind::cut_code, "the file ends inside a group code"},
    {FaultKind::cut_value, "the file ends inside the value of group {code}"},
    {FaultKind::not_finite, "value of group {code} is not a finite real"},
    {FaultKind::binary_comment, "comment group 999 in a binary file"},
    {FaultKind::cut_lead_in, "the file ends inside the binary lead-in"},
    {FaultKind::no_section_name, "expected the section name (group 2) after SECTION, found group {code}"},
    {FaultKind::section_in_section, "{text} inside the {section} section"},
    {FaultKind::entities_head, "the ENTITIES section begins with group {code}, not with an entity"},
    {FaultKind::endsec_outside, "ENDSEC outside a section"},
    {FaultKind::record_outside, "group 0 '{text}' outside a section"},
    {FaultKind::group_outside, "group {code} outside a section"},
    {FaultKind::end_after_section, "the file ends after SECTION, before the section name"},
    {FaultKind::end_in_section, "the file ends inside the {section} section"},
    {FaultKind::no_section, "the file has no section"},
    {FaultKind::vertex_before_first, "group {code} before the first vertex of the LWPOLYLINE"},
    {FaultKind::vertex_count, "the LWPOLYLINE has {count} vertices, but its group 90 says {stated}"},
};

// A new kind is one enumerator and one row, in the same place of each.
constexpr bool rows_in_kind_order() {
    for (std::size_t i = 0; i < std::size(kFaultRows); ++i)
        if (static_cast<std::size_t>(kFaultRows[i].kind) != i) return false;
    return true;
}
static_assert(std::size(kFaultRows) == kFaultKinds, "one row for each fault kind");
static_assert(rows_in_kind_order(), "the rows in the order of the kinds");

// Whether every brace of every message opens an argument that message()
// knows.
constexpr bool arguments_known() {
    constexpr std::string_view kNames[] = {"code", "text", "section", "type", "count", "stated"};
    for (const FaultRow& row : kFaultRows) {
        std::string_view t = row.message;
        for (std::size_t open = t.find('{'); open != std::string_view::npos; open = t.find('{', open + 1)) {
            std::size_t close = t.find('}', open);
            if (close == std::string_view::npos) return false;
            bool known = false;
            for (std::string_view name : kNames) known = known || t.substr(open + 1, close - open - 1) == name;
            if (!known) return false;
        }
    }
    return true;
}
static_assert(arguments_known(), "every argument of a message is one that message() fills");

// Texts are kept to what a message shows of them.
inline constexpr std::size_t kShownBytes = 40;

// A fault where it was met: a line (ASCII) or a byte offset (binary), and
// the arguments its message names; the others stay as they are.
struct Fault {
    FaultKind kind = FaultKind::no_section;
    long long pos = 0;
    long long code = 0;
    ValueClass cls = ValueClass::none;
    long long count = 0, stated = 0;
    std::string text;     // its first kShownBytes bytes, as read
    std::string section;  // the same
};

// A fault with the arguments that the place meeting it has at hand.
Fault make_fault(FaultKind kind, long long pos, long long code = 0, std::string_view text = {},
                 ValueClass cls = ValueClass::none);

// The message of a fault, made from its row: only where it is printed.
std::string message(const Fault& f);

// What the reading does at a fault.
enum class Action : std::uint8_t {
    stop,  // reading ends there; the drawing is malformed, the fault its one error line
    mend,  // the place that met the fault mends it, the policy lists the mend, reading goes on
};

// Decides what each fault does: one per run, set in its workspace.
// A place that has no mend of its own stops whatever the policy answers,
// so a mending policy is met only by the places that learn to mend.
struct FaultPolicy {
    virtual ~FaultPolicy() = default;
    virtual Action on_fault(const Fault& f) = 0;
    // Whether the reading mends: the recovering reading is chosen by it,
    // once per drawing.
    virtual bool mends() const { return false; }
    // A mend made at pos (a line, or a byte offset in binary), in words:
    // listed where this policy lists them.
    virtual void list(long long, std::string_view) {}
    // A record that a mend dropped, counted once.
    virtual void dropped() {}
    // While hushed, the reader's own mends are not made: groups being
    // skipped are skipped whatever they hold.
    virtual void hush(bool) {}
    // A section has been opened: the file holds a drawing, and what was
    // mended before it is listed.
    virtual void opened() {}
    // A drawing starts: its name as opened, and whether it is binary (its
    // places are byte offsets).
    virtual void begin(std::string_view, bool) {}
    // The drawing has ended with this status: the status it gets.
    virtual int end(int status) { return status; }
};

// The policy of `-m`, `--json` and `--svg`: the first fault ends the
// reading, and the drawing reports it.
struct StopAtFault final : FaultPolicy {
    Action on_fault(const Fault&) override { return Action::stop; }
};

}  // namespace dxf::modern
