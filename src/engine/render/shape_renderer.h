#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A filled rectangle of a colour, centred on its object, in world units. The simplest thing a backend can
// draw; the demo scene and the engine's own checks use it.
class ShapeRenderer : public Component {
public:
    Color color = Color::White();
    Vec2 size{1.0f, 1.0f};
    int sortingOrder = 0;
};

}  // namespace engine
