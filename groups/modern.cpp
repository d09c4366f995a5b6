// Setting up the modern reader for a drawing, and the texts its messages
// quote.
#include "groups/modern.h"

namespace dxf::modern {

void start(Reader& r, Form form, Source* src, std::string_view lead, long long offset) {
    r.in.start(src, false, lead, false, offset);
    r.form = form;
    r.line = 0;
    r.ended = false;
    r.g = Group{};
    r.fault = Fault{};
}

long long end_pos(const Reader& r) { return r.form == Form::ascii ? r.line : r.in.offset(r.in.cur); }

std::string shown(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (text.size() > 40) text = text.substr(0, 40);
    std::string s;
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            s += "\\x";
            s += kHex[u >> 4];
            s += kHex[u & 15];
        } else {
            s += c;
        }
    }
    return s;
}

std::string quote(std::string_view text) { return "'" + shown(text) + "'"; }

}  // namespace dxf::modern
