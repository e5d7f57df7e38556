#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// A sprite, or without one a flat colour. A sprite that has borders is drawn sliced.
class Image final : public Graphic {
public:
    enum class Aspect { Stretch, Fit, Cover };
    // From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    SpritePtr sprite;
    Aspect aspect = Aspect::Stretch;
    float pixelsPerUnitMultiplier = 1.0f;  // above 1: thinner borders
    float fillAmount = 1.0f;
    Fill fillMethod = Fill::Horizontal;
    bool fillReversed = false;  // from the right, from the top, or counter-clockwise

    void Draw(DrawList& list, const Affine& toScreen, Color shade) override;

private:
    Rect PictureRect(Rect box) const;
    Rect FilledPart(Rect box) const;
    void DrawWhole(DrawList& list, const Affine& toScreen, Rect rect, Color tint) const;
    void DrawSector(DrawList& list, const Affine& toScreen, Rect rect, Color tint) const;
};

}  // namespace engine::ui
