// The modern reading of one drawing, over a source already open.
#pragma once

#include <string>

#include "driver/diagnostics.h"
#include "entities/modern/record.h"
#include "groups/modern/reader.h"
#include "io/source.h"
#include "reports/dxf.h"
#include "reports/renderer.h"

namespace dxf::modern {

// The working storage of a run, set up once and reused for every drawing,
// and what a fault does in this run.
struct Workspace {
    Reader reader;
    Collector collector;
    StopAtFault stop;
    FaultPolicy* policy = &stop;
    // Where the run writes the drawing back (--dxf), its writer.
    DxfWriter* dxf = nullptr;

    Workspace() = default;
    // The policy may point into the workspace itself.
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
};

// Reads the drawing from src, whose name as opened is file (one of several
// when several is set), and hands its comments and records to out; returns
// the drawing's exit status: 0 when it was read to its end, 2 when it is
// malformed (stopped at a fault, which diag reports), 1 when reading
// failed.
int read_drawing(const std::string& file, bool several, Source& src, Workspace& w, Renderer& out,
                 Diagnostics& diag);

}  // namespace dxf::modern
