/*
 * Lays out a text in its rectangle and uses that layout for drawing and for finding links.
 * PreferredSize measures with a changed style in caches of its own, one for each axis, and leaves
 * layout() alone. Draw hands over the map from the virtual Bend(), so a curved label needs no
 * layout of its own.
 */
#include "engine/ui/text.h"

namespace engine::ui {

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
    return layout().LinkAt(rectTransform().WorldToLocal(screenPoint));
}

std::optional<float> Text::PreferredSize(Axis axis) const {
    const bool forHeight = axis == Axis::Vertical;
    TextStyle fullSize = style;
    fullSize.minFontSize = 0.0f;
    // The width is measured unwrapped; the height wraps at the rectangle's present width, so that
    // width must be settled first.
    fullSize.wrap = style.wrap && forHeight;
    const Rect box{.width = forHeight ? rectTransform().size().x : 0.0f};
    // Rounded up, so that the text is sure to fit a box of this size.
    return std::ceil(Along(measures_[static_cast<size_t>(axis)].Get(text, fullSize, box).size(), axis));
}

void Text::AddLayoutInputs(LayoutFingerprint& inputs) const {
    // Colours are left out, as they only matter in Draw.
    inputs.Add(text, style.fontSize, style.minFontSize, style.bold, style.italic, style.align,
               style.verticalAlign, style.wrap, style.richText, style.lineSpacing);
}

void Text::Draw(DrawList& list, const Affine& toScreen, Color shade) {
    layout().Draw(list, toScreen, {color * shade, outline, shadow}, Bend());
}

TextLayout::GlyphMap CurvedText::Bend() const {
    if (radius == 0.0f) return {};
    return [middle = rectTransform().rect().center(), r = radius](const PlacedGlyph& glyph) {
        // Measured from the glyph's middle: 60 to the right at radius 600 turns it by -0.1 radians
        // about the hub.
        const float along = glyph.position.x + glyph.advance / 2 - middle.x;
        const Vec2 hub = middle - Vec2{0.0f, r};
        return Affine::Translation(hub) * Affine::Rotation(-along / r / Radians(1.0f)) *
               Affine::Translation(-hub - Vec2{along, 0.0f});
    };
}

}  // namespace engine::ui
