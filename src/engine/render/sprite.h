#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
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
};

using SpritePtr = std::shared_ptr<const Sprite>;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite at its object's transform, ordered by sorting layer and then sorting order.
class SpriteRenderer : public Component {
public:
    SpritePtr sprite;  // may be null: draws nothing
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    std::string material = "Default";
};

}  // namespace engine
