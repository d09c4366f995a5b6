// The mesh state that the polyline reports keep across entities, so that
// every vertex of a 3D polygon mesh is printed with its [m,n] index.
#pragma once

#include <cstdint>

namespace dxf {

struct Mesh {
    std::int16_t inpoly = 0;  // 1 from a POLYLINE to the next SEQEND
    std::int16_t inmesh = 0;  // 1 from a mesh POLYLINE to the next SEQEND
    std::int16_t mcount = 0;  // M index of the last mesh vertex
    std::int16_t ncount = 0;  // N index of the last mesh vertex; -1 right after a POLYLINE
    std::int16_t msize = 0;   // group 71 of the mesh; printed only
    std::int16_t nsize = 0;   // group 72 of the mesh; the length of one row
    std::int16_t mflag = 0;   // group 70 of the mesh
};

// Numbers the next vertex of a mesh, N index first. An equality test, not a
// remainder: an N count of 0 never wraps. The 16-bit counters wrap as 16-bit
// integers do.
inline void next_vertex(Mesh& m) {
    auto plus = [](std::int16_t v, int d) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v + d)); };
    if (m.ncount == plus(m.nsize, -1)) {
        m.ncount = 0;
        m.mcount = plus(m.mcount, 1);
    } else {
        m.ncount = plus(m.ncount, 1);
    }
}

}  // namespace dxf
