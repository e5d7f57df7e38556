#pragma once

#include "engine/core/component.h"

namespace emberlore {

// Makes its image as wide as the strip that a 16:9 picture leaves free at one edge of the screen.
class PlaceholderScaler final : public engine::Component {
public:
    // Wooden boards along the four edges of a parent that covers the screen.
    static void BuildFillers(engine::GameObject& parent);

    int defaultWidth = 1920;
    int defaultHeight = 1080;
    int defaultValue = 120;   // beyond this width the picture's borders grow along
    float maxValue = 500.0f;  // beyond this width the filler is black
    float scalingHorizontal = 2.15f;
    float scalingVertical = 2.35f;
    bool isHorizontal = false;  // lies turned along the top or bottom edge

private:
    void Start() override;
    float FreeStrip() const;
};

}  // namespace emberlore
