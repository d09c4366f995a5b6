// The report of a malformed file on the error stream: the error banner and
// the dump of the current group.
#include <cstdio>

#include "groups/classic/reader.h"

namespace dxf {

void dxferr(Reader& r) {
    r.errored = true;
    r.err.write("\nError in DXF file!\n");
    dumpgroup(r);
}

void dumpgroup(Reader& r) {
    const Group& g = r.g;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "\ngcode = %2d: ", g.gcode);
    r.err.write(buf, static_cast<std::size_t>(n));
    // The value is shown as the code's class holds it; a negative code
    // shows the string member, as the codes below 10 do.
    ValueClass cls = g.gcode < 0 ? ValueClass::string : class_of(g.gcode);
    switch (cls) {
    case ValueClass::string:
        r.err.write(g.gtext, g.gtext_len);
        break;
    case ValueClass::real:
        n = std::snprintf(buf, sizeof buf, "%9.4f", g.greal);
        // "%9.4f" of a huge real is long; write it from a buffer that fits.
        if (n >= static_cast<int>(sizeof buf)) {
            std::string big(static_cast<std::size_t>(n) + 1, '\0');
            std::snprintf(big.data(), big.size(), "%9.4f", g.greal);
            r.err.write(big.data(), static_cast<std::size_t>(n));
        } else {
            r.err.write(buf, static_cast<std::size_t>(n));
        }
        break;
    case ValueClass::int16:
        n = std::snprintf(buf, sizeof buf, "%hd", g.gint);
        r.err.write(buf, static_cast<std::size_t>(n));
        break;
    case ValueClass::comment:
        r.err.write(r.last);
        break;
    default:
        r.err.write("Unknown type");
        break;
    }
}

}  // namespace dxf
