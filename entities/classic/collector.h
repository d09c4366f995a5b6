// The entity collector: reads all groups of one entity into the entity
// record, after the reset that every entity starts from and the defaults of
// its kind.
#pragma once

#include "entities/classic/entity.h"
#include "groups/classic/reader.h"

namespace dxf {

struct Collector {
    Entity rec;
    // Default widths of the last POLYLINE collected, handed to the VERTEX
    // entities that follow it.
    double plsw = 0.0;
    double plew = 0.0;
};

// Collects the entity whose code 0 group is current; the code 0 group that
// ends it stays current. 1 when an entity was collected (also when a failed
// read cut it short, with errored then set); 0 at group 0 "ENDSEC" or when
// the current group's code is not 0.
int inent(Reader& r, Collector& c);

// inent for the form of r's input, chosen once per drawing: the group
// reader of that form is inlined into the collector's loop.
int (*collector_for(const Reader& r))(Reader&, Collector&);

}  // namespace dxf
