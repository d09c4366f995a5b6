// The faults of the modern reading: a fault made from what its place has
// at hand, and its message made from its row of the table.
#include "groups/modern/faults.h"

#include "groups/modern/reader.h"

namespace dxf::modern {

Fault make_fault(FaultKind kind, long long pos, long long code, std::string_view text, ValueClass cls) {
    Fault f;
    f.kind = kind;
    f.pos = pos;
    f.code = code;
    f.cls = cls;
    f.text.assign(text.substr(0, kShownBytes));
    return f;
}

std::string message(const Fault& f) {
    std::string_view t = kFaultRows[static_cast<std::size_t>(f.kind)].message;
    std::string s;
    for (;;) {
        std::size_t open = t.find('{');
        s.append(t.substr(0, open));
        if (open == std::string_view::npos) return s;
        std::size_t close = t.find('}', open);
        std::string_view name = t.substr(open + 1, close - open - 1);
        t.remove_prefix(close + 1);
        if (name == "code")
            s += std::to_string(f.code);
        else if (name == "text")
            s += shown(f.text);
        else if (name == "section")
            s += shown(f.section);
        else if (name == "type")
            s += kClassName[static_cast<std::size_t>(f.cls)];
        else if (name == "count")
            s += std::to_string(f.count);
        else if (name == "stated")
            s += std::to_string(f.stated);
    }
}

}  // namespace dxf::modern
