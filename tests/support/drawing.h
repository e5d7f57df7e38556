/*
 * Reads the engine's current draw list and builds sprites and rectangle matchers for rendering
 * tests. PrintTo sits in the namespace of Rect because gtest finds it by argument-dependent
 * lookup.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/render/frame.h"

namespace engine {
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}
}  // namespace engine

namespace testing_support {

// What the engine would draw now.
inline engine::DrawList CurrentFrame() {
    engine::DrawList list;
    engine::BuildFrame(list);
    return list;
}

// A sprite of these pixels, top row first, at one pixel a unit.
inline std::shared_ptr<engine::Sprite> SpriteOf(int width, std::vector<uint32_t> pixels) {
    // Integer division, so give whole rows: 6 pixels at width 2 make 3 rows. The width must not be
    // 0.
    const int height = static_cast<int>(pixels.size()) / width;
    // Holds its own copy of the pixels, so it can run after this function has returned.
    const auto fill = [pixels](engine::Bitmap& bitmap) { bitmap.pixels = pixels; };
    return std::make_shared<engine::Sprite>(
        engine::Sprite{.texture = std::make_shared<engine::Texture>(width, height, fill),
                       .rect = {0, 0, static_cast<float>(width), static_cast<float>(height)},
                       .pixelsPerUnit = 1.0f});
}

inline auto RectNear(engine::Rect expected) {
    const auto near = [](float value) { return testing::FloatNear(value, 0.01f); };
    return testing::FieldsAre(near(expected.x), near(expected.y), near(expected.width),
                              near(expected.height));
}

}  // namespace testing_support
