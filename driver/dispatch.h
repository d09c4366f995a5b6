// The dispatch table of the entity loop: entity type names and their reports.
#pragma once

#include "reports/reports.h"

namespace dxf {

// Runs the report whose row names e.ename exactly, or the fallback row.
void dispatch(const Entity& e, Reports& r);

}  // namespace dxf
