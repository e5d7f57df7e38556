#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Engine;

// One thing a frame would draw, in screen pixels (origin bottom left, like touches), back to front.
struct DrawItem {
    std::string object;  // path of the object that drew it
    Rect screenRect;
    Color color;
    int sortingOrder = 0;
};

// Views the world through a camera: worldHeight world units fill the screen height. Screen points have
// their origin at the bottom left.
struct ViewTransform {
    Vec2 screenSize{1280.0f, 720.0f};
    Vec2 cameraPosition;
    float worldHeight = 10.0f;

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
};

// Everything drawable in the loaded scenes, sorted back to front.
std::vector<DrawItem> CollectDrawList(Engine& engine, const ViewTransform& view);

}  // namespace engine
