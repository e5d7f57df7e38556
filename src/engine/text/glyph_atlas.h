#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/texture.h"

namespace engine {

class Font;

struct GlyphKey {
    char32_t code = 0;
    bool bold = false;
    bool outlined = false;  // the glyph grown by the width of an outline
    int subpixel = 0;       // how far right of a whole pixel it starts, below Font::kSubpixels
    float pixelSize = 0.0f;

    bool operator==(const GlyphKey&) const = default;
};

struct AtlasGlyph {
    const Texture* page = nullptr;
    Rect region;
    Rect rect;  // in pixels from the pen position, y up
};

// White glyphs packed into shared textures, each painted at the size it has on the screen when a backend
// first needs its page. Reached by Service<GlyphAtlas>(); what it hands out is good until the engine's next
// step.
class GlyphAtlas {
public:
    static constexpr float kLargestSize = 160.0f;

    GlyphAtlas();

    // The nearest size that glyphs are painted at.
    static float PaintedSize(float pixelSize);

    const AtlasGlyph& Get(const GlyphKey& key);

private:
    struct KeyHash {
        size_t operator()(const GlyphKey& key) const;
    };

    Rect Allocate(Vec2 size);
    void ForgetWhenFull();

    Font& font_;
    std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    Rect shelf_;  // the filled part of the last row of the last page
    Connection frameEnded_;
};

}  // namespace engine
