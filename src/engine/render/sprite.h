#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// Distances from the edges of a sprite that stay unscaled when it is drawn sliced (left, bottom, right, top).
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A named region of a texture with a pivot and a pixel density. Shared by sprite renderers, UI images and
// figure parts; usually handed out by the picture library by resource path.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;               // region in texture pixels, from the top left
    Vec2 pivot{0.5f, 0.5f};  // 0..1 within the region, from the bottom left
    float pixelsPerUnit = 100.0f;
    SpriteBorder border;  // for sliced drawing, in pixels
    Vec2 SizeInUnits() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The rectangle of this size that has the pivot at the origin.
    Rect AroundPivot(Vec2 size) const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
