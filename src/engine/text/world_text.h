#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace engine {

// A label in the world. Its box and font size are in world units.
class WorldText : public Renderer {
public:
    WorldText() : Renderer(BoundsNotice::Asked) {}

    std::string text;
    Rect rect = Rect::Around({}, {4.0f, 1.0f});
    TextStyle style{.fontSize = 0.5f, .align = TextAlign::Center, .verticalAlign = VerticalAlign::Middle};
    Color outline = Color::Clear();
    Color shadow = Color::Clear();

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& localToScreen) override;

private:
    // Its members are changed in place and through pointers, so they are compared before each frame instead.
    bool BoundsInputsChanged() override;

    struct Inputs {
        std::string text;
        Rect rect;
        TextStyle style;
    };
    Inputs placed_;
    mutable TextLayoutCache layout_;
};

}  // namespace engine
