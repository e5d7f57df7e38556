#pragma once

#include "engine/core/math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// What decides where the glyphs of a text go. Sizes are in the units of the text's box.
struct TextStyle {
    float fontSize = 36.0f;  // the height of an em
    // Best fit: when above 0, the text shrinks as far as this to fit its box.
    float minFontSize = 0.0f;
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = true;
    bool richText = true;  // false for whatever the player typed: tags show as they are
    float lineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

// How laid-out text is coloured; changing it needs no new layout.
struct TextPaint {
    Color color = Color::White();  // its alpha also fades tagged colours, sprites, outline and shadow
    Color outline = Color::Clear();
    Color shadow = Color::Clear();
};

}  // namespace engine
