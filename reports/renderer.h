// What the modern reading hands to a renderer: the comments of a drawing as
// they are read and each entity of its ENTITIES sections once it is whole.
// The text report is one renderer; machine-readable and pictorial writers
// are others, fed the same way.
#pragma once

#include <string_view>

#include "entities/record.h"

namespace dxf::modern {

class Renderer {
public:
    virtual ~Renderer() = default;
    // A new drawing starts: state kept from entity to entity starts afresh.
    virtual void begin_drawing() = 0;
    virtual void comment(std::string_view text) = 0;
    virtual void entity(const Record& e) = 0;
};

}  // namespace dxf::modern
