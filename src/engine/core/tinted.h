#pragma once

#include "engine/core/math.h"

namespace engine {

// A second base of every component that is drawn in a colour, through which animation clips reach it.
class Tinted {
public:
    Color color = Color::White();

protected:
    virtual ~Tinted() = default;
};

}  // namespace engine
