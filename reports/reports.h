// The entity reports: each prints one entity from the entity record on
// standard output. The polyline family also keeps the mesh state, which
// lives here and which nothing else touches.
#pragma once

#include "dxf/entity.h"
#include "dxf/mesh.h"
#include "io/stream.h"

namespace dxf {

struct Reports {
    explicit Reports(Stream& o) : out(o) {}
    Stream& out;
    Mesh mesh;
};

using Report = void (*)(const Entity&, Reports&);

void line(const Entity& e, Reports& r);
void circ(const Entity& e, Reports& r);
void pline(const Entity& e, Reports& r);
void vert(const Entity& e, Reports& r);
void seqend(const Entity& e, Reports& r);
void face(const Entity& e, Reports& r);

}  // namespace dxf
