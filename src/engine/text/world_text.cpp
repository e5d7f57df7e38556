#include "engine/text/world_text.h"

namespace engine {

Rect WorldText::LocalBounds() const {
    if (text.empty()) return {};
    const TextLayout& layout = layout_.Get(text, style, rect);
    // Whatever the alignment, text that overflows stays within its own size of the box; outlines add a
    // little.
    const Vec2 margin{layout.fontSize(), layout.fontSize()};
    return Rect::Around(rect.center(), rect.size() + layout.size() * 2.0f + margin);
}

bool WorldText::BoundsInputsChanged() {
    if (placed_.text == text && placed_.rect == rect && placed_.style == style) return false;
    placed_ = {text, rect, style};
    return true;
}

void WorldText::Draw(DrawList& list, const Affine& localToScreen) {
    layout_.Get(text, style, rect).Draw(list, localToScreen, {color, outline, shadow});
}

}  // namespace engine
