#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// A text set into its object's rectangle. Turn style.richText off for anything the player typed.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;
    Color outline = Color::Clear();
    Color shadow = Color::Clear();

    // In the object's own space.
    const TextLayout& layout() const { return layout_.Get(text, style, rectTransform().rect()); }
    // The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    std::optional<float> PreferredSize(Axis axis) const override;
    void Draw(DrawList& list, const Affine& toScreen, Color shade) override;
    void AddLayoutInputs(LayoutFingerprint& inputs) const override;

private:
    virtual TextLayout::GlyphMap Bend() const { return {}; }

    mutable TextLayoutCache layout_;
    mutable std::array<TextLayoutCache, kAxes.size()> measures_;
};

// A label that runs along a circle through the centre of its rectangle.
class CurvedText final : public Text {
public:
    float radius = 600.0f;  // above 0 the text arches, below 0 it hangs

private:
    TextLayout::GlyphMap Bend() const override;
};

}  // namespace engine::ui
