// One run of the tool: the command line, then the run over one drawing.
// The command line is a thin shell over this; tests and fuzz targets call it
// with files in memory and output in strings.
#pragma once

#include <string>

#include "io/source.h"
#include "io/stream.h"

namespace dxf {

// Runs the tool over its arguments; returns the exit status.
int run(int argc, const char* const* argv, Opener& opener, Console& con);

// Reads the drawing named fname and reports its entities; returns the exit
// status.
int readxf(const std::string& fname, Opener& opener, Console& con);

}  // namespace dxf
