#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace emberlore {

// Moves the map overview's camera with one finger. The camera's centre never leaves the cells, so the map
// cannot be dragged out of sight.
class CameraDrag final : public engine::Component {
public:
    // How close to a cell the centre has to stay, in world units.
    static constexpr float kCellReach = 0.2f;

    // While set, a drag also starts over controls: the movement tutorial shows the overview under its panel.
    static bool& ignoreUI();

    engine::Vec2 dragOrigin;      // screen point where the drag began
    engine::Vec3 positionOrigin;  // where the camera was then
    std::vector<int> touchStack;  // finger ids in the order they touched down
    bool isDragging = false;

private:
    void OnEnable() override;
    void Update() override;

    void MoveTo(engine::Vec2 pointer);
    void UpdateTouchStack();
};

}  // namespace emberlore
