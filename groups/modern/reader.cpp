// Setting up the modern reader for a drawing, raising its faults, and the
// texts its messages quote.
#include "groups/modern/reader.h"

namespace dxf::modern {

// Only the policy's address is kept, so the policy must outlive the reading. The same offset seeds
// the input and kept_off, so both count from one file position.
void start(Reader& r, Form form, Source* src, std::string_view lead, long long offset, FaultPolicy& policy) {
    r.in.start(src, false, lead, false, offset);
    r.form = form;
    r.line = 0;
    r.ended = false;
    r.g = Group{};
    r.fault = Fault{};
    r.policy = &policy;
    r.mended = false;
    r.kept.clear();
    r.kept_off = offset;
    r.replay.reset(src);
}

int fail(Reader& r, FaultKind kind, long long pos, long long code, std::string_view text, ValueClass cls) {
    r.fault = make_fault(kind, pos, code, text, cls);
    return raised(r);
}

// The section is set after make_fault, which builds a fresh Fault with it empty, and before
// raised, which hands r.fault to the policy.
int fail(Reader& r, FaultKind kind, long long pos, std::string_view text, std::string_view section) {
    r.fault = make_fault(kind, pos, 0, text);
    r.fault.section.assign(section.substr(0, kShownBytes));
    return raised(r);
}

// The policy's answer is dropped: even Action::mend yields -1 here.
int raised(Reader& r) {
    r.policy->on_fault(r.fault);
    return -1;
}

long long end_pos(const Reader& r) { return r.form == Form::ascii ? r.line : r.in.offset(r.in.cur); }

// The cut comes before the escaping, so 40 control bytes give 160 characters.
std::string shown(std::string_view text) {
    std::string s;
    put_shown(text.substr(0, kShownBytes), [&s](const char* p, std::size_t n) { s.append(p, n); });
    return s;
}

}  // namespace dxf::modern
