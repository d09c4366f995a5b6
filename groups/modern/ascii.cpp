// The out-of-line parts of the modern ASCII group reader: code lines and
// values that are not plain, lines that span blocks, and faults.
#include <charconv>
#include <climits>
#include <cstring>
#include <string>

#include "groups/modern/ascii.h"
#include "groups/modern/search.h"
#include "groups/scan.h"
#include "io/numbers.h"

namespace dxf::modern {

namespace {

struct Line {
    std::string_view text;
    bool nul = false;
};

// A line that is not whole in the current block, or the last line.
[[gnu::noinline]] bool getline_slow(Reader& r, Line& line) {
    r.spill.clear();
    if (!r.in.append_line(r.spill)) return false;
    ++r.line;
    std::size_t n = r.spill.size();
    if (n && r.spill[n - 1] == '\r') --n;
    line.nul = std::memchr(r.spill.data(), 0, n) != nullptr;
    r.spill.resize(n);
    r.spill.append(kPad > kTextPad ? kPad : kTextPad, '\0');  // the number readers load whole words
    line.text = std::string_view(r.spill.data(), n);
    return true;
}

// The next line; false at the end of the input. Most lines lie whole in
// the block and hold no NUL: the first stop byte is their line feed.
[[gnu::always_inline]] inline bool getline(Reader& r, Line& line) {
    Input& in = r.in;
    const char* stop = find_stop(in.cur);
    if (stop != in.end && *stop == '\n') [[likely]] {
        const char* e = stop;
        if (e != in.cur && e[-1] == '\r') --e;
        line.text = std::string_view(in.cur, static_cast<std::size_t>(e - in.cur));
        line.nul = false;
        in.cur = stop + 1;
        ++r.line;
        return true;
    }
    return getline_slow(r, line);
}

bool hex_pairs(std::string_view t) {
    if (t.size() % 2) return false;
    for (char c : t) {
        bool hex = (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
        if (!hex) return false;
    }
    return true;
}

struct Range {
    long long lo, hi;
};

constexpr Range range_of(ValueClass cls) {
    switch (cls) {
    case ValueClass::int16: return {INT16_MIN, INT16_MAX};
    case ValueClass::int32: return {INT32_MIN, INT32_MAX};
    case ValueClass::boolean: return {0, 255};
    default: return {LLONG_MIN, LLONG_MAX};
    }
}

// The shortest text that reads back as v, as --dxf writes reals.
std::string shortest_text(double v) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// A number that cannot be read for its group's class. A recovering
// reading mends two forms that say the number plainly: a real with a
// decimal comma, and an integer written as a whole real.
int bad_number(Reader& r, Group& g, std::string_view t, Parsed why) {
    FaultKind kind = why == Parsed::range          ? FaultKind::value_out_of_range
                     : g.cls == ValueClass::real ? FaultKind::not_real
                                                 : FaultKind::not_integer;
    r.fault = make_fault(kind, g.pos + 1, g.code, t, g.cls);
    if (r.policy->on_fault(r.fault) == Action::mend) {
        double v;
        long long i;
        Range range = range_of(g.cls);
        std::string read_as;
        if (g.cls == ValueClass::real && why == Parsed::syntax && comma_real(t, v)) {
            g.real = v;
            read_as = shortest_text(v);
        } else if (g.cls != ValueClass::real && why == Parsed::syntax && whole_real(t, range.lo, range.hi, i)) {
            g.integer = i;
            read_as = std::to_string(i);
        }
        if (!read_as.empty()) {
            r.mended = true;
            r.policy->list(g.pos + 1, "value '" + shown(t) + "' of group " + std::to_string(g.code) + " read as " + read_as);
            return 1;
        }
    }
    return -1;
}

// The integer of a value line: the plain form in place, else the strict
// general form.
int integer_value(Reader& r, Group& g, std::string_view t) {
    std::int16_t small;
    const char* q = plain_short(t.data(), small);
    if (q == t.data() + t.size() && g.cls != ValueClass::boolean) {
        g.integer = small;
        return 1;
    }
    Range range = range_of(g.cls);
    Parsed p = parse_integer(t, range.lo, range.hi, g.integer);
    return p == Parsed::ok ? 1 : bad_number(r, g, t, p);
}

// A line that holds a NUL, code line or value line.
int nul_line(Reader& r, long long pos, const Line& line) {
    return fail(r, FaultKind::nul_byte, pos, line.text);
}

// The value line of the group whose code is current.
int value(Reader& r, Group& g) {
    Line line;
    if (!getline(r, line)) return fail(r, FaultKind::end_before_value, g.pos, g.code);
    if (line.nul) return nul_line(r, g.pos + 1, line);
    std::string_view t = line.text;
    switch (g.cls) {
    case ValueClass::real: {
        Parsed p = parse_decimal_padded(t, g.real);
        return p == Parsed::ok ? 1 : bad_number(r, g, t, p);
    }
    case ValueClass::int16:
    case ValueClass::int32:
    case ValueClass::int64:
    case ValueClass::boolean:
        return integer_value(r, g, t);
    case ValueClass::binary:
        if (!hex_pairs(t)) return fail(r, FaultKind::not_hex, g.pos + 1, g.code, t);
        g.text = t;
        return 1;
    default:  // strings, handles, comments: the whole line
        g.text = t;
        return 1;
    }
}

// A group code that is not in the table: a recovering reading drops the
// group, its value line with it, and reads the next one; true then.
bool drop_unknown(Reader& r, Group& g, std::string_view code_text) {
    if (r.policy->on_fault(r.fault) != Action::mend) return false;
    Line line;
    if (!getline(r, line)) {
        r.fault = make_fault(FaultKind::end_before_value, g.pos, g.code);
        return false;
    }
    std::string code = code_text.empty() ? std::to_string(g.code) : std::string(code_text);
    r.policy->list(g.pos, "unknown group code " + code + ": group dropped");
    // What --dxf holds of the group is let go with it.
    if (r.in.keep.to) r.in.keep.to->resize(r.mark);
    r.in.keep.from = r.in.cur;
    return true;
}

}  // namespace

int ascii_value(Reader& r, Group& g) {
    if (g.cls == ValueClass::none) {
        r.fault = make_fault(FaultKind::unknown_code, g.pos, g.code);
        if (!drop_unknown(r, g, {})) return -1;
        return next_ascii_general(r);
    }
    return value(r, g);
}

int next_ascii_general(Reader& r) {
    Group& g = r.g;
    std::int16_t small;
    Line line;
again:
    if (!getline(r, line)) return 0;
    // A Ctrl-Z where a code is due is the end that old writers marked.
    if (!line.text.empty() && line.text[0] == '\x1a') {
        --r.line;
        r.ended = true;
        return 0;
    }
    g.pos = r.line;
    if (line.nul) return nul_line(r, g.pos, line);

    std::string_view t = line.text;
    long long code;
    if (plain_short(t.data(), small) == t.data() + t.size()) {
        code = small;
    } else {
        switch (parse_integer(t, INT32_MIN, INT32_MAX, code)) {
        case Parsed::ok: break;
        case Parsed::syntax: return fail(r, FaultKind::code_not_integer, g.pos, t);
        case Parsed::range: {
            std::size_t b = t.find_first_not_of(" \t"), e = t.find_last_not_of(" \t");
            r.fault = make_fault(FaultKind::code_out_of_range, g.pos, 0, t.substr(b, e - b + 1));
            std::string text(t.substr(b, e - b + 1));
            if (drop_unknown(r, g, text)) goto again;
            return -1;
        }
        }
    }
    g.code = static_cast<int>(code);
    g.cls = kModernCodes.of(code);
    if (g.cls == ValueClass::none) {
        r.fault = make_fault(FaultKind::unknown_code, g.pos, g.code);
        if (drop_unknown(r, g, {})) goto again;
        return -1;
    }
    return value(r, g);
}

}  // namespace dxf::modern
