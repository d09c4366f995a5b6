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
    std::string s;
    put_shown(text.substr(0, 40), [&s](const char* p, std::size_t n) { s.append(p, n); });
    return s;
}

std::string quote(std::string_view text) { return "'" + shown(text) + "'"; }

}  // namespace dxf::modern
