#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/affine.h"
#include "engine/text/rich_text.h"

namespace engine {

class DrawList;

struct PlacedGlyph : StyledChar {
    Vec2 position;  // where it starts on the baseline
    float advance = 0.0f;
    float size = 0.0f;  // its em

    // Where its sprite goes, in ems from its position.
    Rect SpriteRect() const;
};

struct TextLine {
    size_t firstGlyph = 0;
    size_t endGlyph = 0;  // past its last glyph, which may be the space or line feed it broke at
    Rect rect;            // from descent to ascent, without trailing spaces
};

// A text set into a box (y up, in any unit). Text that does not fit runs over the edges of the box.
class TextLayout {
public:
    // Moves and turns one glyph within the box's space.
    using GlyphMap = std::function<Affine(const PlacedGlyph&)>;

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Rect box);

    // The room a text takes at its full font size; the width matters only when the style wraps.
    static Vec2 Measure(std::string_view text, TextStyle style, float width);

    Vec2 size() const { return size_; }
    float fontSize() const { return fontSize_; }  // after best fit
    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    const std::vector<TextLine>& lines() const { return lines_; }

    // The id of the link under a point.
    std::optional<std::string> LinkAt(Vec2 point) const;
    // The caret in front of the character at a byte offset of the text: no width, the height of its line.
    Rect CaretAt(size_t offset) const;
    // The byte offset of the caret position nearest to a point.
    size_t OffsetAt(Vec2 point) const;

    void Draw(DrawList& list, const Affine& toScreen, const TextPaint& paint, const GlyphMap& map = {}) const;

private:
    std::vector<PlacedGlyph> glyphs_;
    std::vector<TextLine> lines_;
    std::vector<std::string> links_;
    Vec2 size_;
    float fontSize_ = 0.0f;
    size_t textLength_ = 0;
};

// Lays a text out again only when something about it has changed, so a label can ask every frame.
class TextLayoutCache {
public:
    const TextLayout& Get(std::string_view text, const TextStyle& style, Rect box);

private:
    std::string text_;
    TextStyle style_;
    Rect box_;
    std::optional<TextLayout> layout_;
};

}  // namespace engine
