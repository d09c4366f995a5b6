// TEXT and MTEXT values as shown. The MTEXT reading is a machine of a few
// states, one character at a time, so that a code may run across the
// parts it is fed in.
#include "entities/modern/shown.h"

#include "io/encoding.h"

namespace dxf::modern {

namespace {

void put_utf8(std::string& out, char32_t cp) {
    char buf[4];
    out.append(buf, dxf::put_utf8(buf, cp));
}

// The character of the %% code %%c, or false when it is none; `shown`
// false for the switches, which show nothing.
bool percent_code(char c, char32_t& cp, bool& shown) {
    shown = true;
    switch (c | 0x20) {
    case 'd': cp = 0xB0; return true;
    case 'p': cp = 0xB1; return true;
    case 'c': cp = 0x2300; return true;
    case 'u': case 'o': case 'k': shown = false; return true;
    default:
        cp = '%';
        return c == '%';
    }
}

}  // namespace

void text_shown(std::string& out, std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp;
        bool shown;
        if (s[i] == '%' && i + 2 < s.size() && s[i + 1] == '%' && percent_code(s[i + 2], cp, shown)) {
            if (shown) put_utf8(out, cp);
            i += 2;
        } else {
            out += s[i];
        }
    }
}

void MtextShown::feed(std::string_view s, std::string& out) {
    for (char c : s) put(c, out);
}

void MtextShown::put(char c, std::string& out) {
    switch (at_) {
    case At::text:
        switch (c) {
        case '{': case '}': return;
        case '%': at_ = At::percent; return;
        case '^': at_ = At::caret; return;
        case '\\': at_ = At::backslash; return;
        default: out += c; return;
        }
    case At::percent:
        if (c == '%') {
            at_ = At::percent2;
            return;
        }
        out += '%';
        at_ = At::text;
        return put(c, out);
    case At::percent2: {
        char32_t cp;
        bool shown;
        if (percent_code(c, cp, shown)) {
            if (shown) put_utf8(out, cp);
            at_ = At::text;
            return;
        }
        // Not a code: the first % is text, the second may begin one.
        out += '%';
        at_ = At::percent;
        return put(c, out);
    }
    case At::caret:
        // A caret code: ^J a new line, ^ and a space a caret, any other a space.
        out += c == 'J' ? '\n' : c == ' ' ? '^' : ' ';
        at_ = At::text;
        return;
    case At::backslash:
        at_ = At::text;
        switch (c) {
        case 'P': case 'X': out += '\n'; return;
        case '~': put_utf8(out, 0xA0); return;
        case '\\': case '{': case '}': out += c; return;
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': case 'N': return;
        case 'M': at_ = At::m; return;
        case 'S': at_ = At::stack; return;
        case 'A': case 'C': case 'c': case 'F': case 'f': case 'H': case 'h': case 'Q': case 'q':
        case 'T': case 't': case 'W': case 'w': case 'p':
            at_ = At::skip;  // a code with a value up to its semicolon
            return;
        default:
            out += '\\';
            out += c;
            return;
        }
    case At::m:
        // \M+NXXXX, a character of a multibyte code page: not shown.
        if (c == '+') {
            held_.assign(1, c);
            at_ = At::m_plus;
            return;
        }
        at_ = At::text;
        return put(c, out);
    case At::m_plus:
        held_ += c;
        if (held_.size() == 6) at_ = At::text;
        return;
    case At::stack:
        if (c == ';')
            at_ = At::text;
        else
            out += c == '^' || c == '#' ? '/' : c;
        return;
    case At::skip:
        if (c == ';') at_ = At::text;
        return;
    }
}

void MtextShown::finish(std::string& out) {
    // A code that the end cut short: as it stands, as when it is the last
    // thing of a value. A \M+ cut short is no code: what follows its M is
    // read as text.
    for (;;) {
        At at = at_;
        at_ = At::text;
        switch (at) {
        case At::percent: out += '%'; break;
        case At::percent2: out += "%%"; break;
        case At::caret: out += '^'; break;
        case At::backslash: out += '\\'; break;
        case At::m_plus: {
            std::string held;
            held.swap(held_);
            feed(held, out);
            continue;
        }
        default: break;
        }
        return;
    }
}

void mtext_shown(std::string& out, std::string_view s) {
    MtextShown m;
    m.feed(s, out);
    m.finish(out);
}

}  // namespace dxf::modern
