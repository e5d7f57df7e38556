/*
 * Draws a finished layout in layers: shadows first, then outlines, then the glyphs themselves with
 * their sprites and underlines. Each glyph gets a transform from its em square to the screen,
 * which decides the size it is painted at in the atlas and whether it can be snapped to whole
 * pixels. Atlas entries are used as soon as they are fetched.
 */
#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

namespace {

// Moves a point right by a fifth of its height above the baseline. Slanting at drawing time lets
// italic and upright glyphs share one atlas entry.
constexpr Affine kItalicShear{.yAxis = {0.2f, 1.0f}};
constexpr Vec2 kShadowEms{0.04f, -0.07f};
constexpr float kUnderlineDepthEms = 0.17f;
constexpr float kUnderlineThicknessEms = 0.07f;
// No glyph reaches further from its pen position, in ems.
constexpr Rect kGlyphReach{-1.0f, -1.0f, 3.5f, 2.5f};
// In larger text a third of a pixel does not show.
constexpr float kSubpixelsBelowSize = 32.0f;

// True when an em maps to an unturned, unmirrored square; a flipped y axis fails because evenY is
// positive.
bool IsUprightAndEven(const Affine& map) {
    constexpr float kTolerance = 0.01f;
    const Vec2 evenX{std::abs(map.yAxis.y), 0.0f};
    const Vec2 evenY{0.0f, evenX.x};
    return Vec2::Distance(map.xAxis, evenX) < kTolerance && Vec2::Distance(map.yAxis, evenY) < kTolerance;
}

void DrawGlyph(DrawList& list, GlyphAtlas& atlas, const PlacedGlyph& glyph, const Affine& emToScreen,
               bool outlined, Color color) {
    if (glyph.code <= ' ' || !emToScreen.Bounds(kGlyphReach).Overlaps(list.clip())) return;
    // The square root of the area scale gives one size for stretched text too: 20 by 45 pixels
    // counts as 30.
    const float pixelSize = std::sqrt(std::abs(emToScreen.Determinant()));
    GlyphKey key{glyph.code, glyph.bold, outlined, 0, GlyphAtlas::PaintedSize(pixelSize)};
    Affine toScreen = emToScreen * Affine::Scale({1.0f / key.pixelSize, 1.0f / key.pixelSize});
    if (IsUprightAndEven(emToScreen) && pixelSize <= GlyphAtlas::kLargestSize) {
        // Texture pixels land exactly on screen pixels, which is what keeps the text crisp.
        const float steps = pixelSize < kSubpixelsBelowSize ? Font::kSubpixels : 1.0f;
        // With three steps, 10.4 becomes 10 1/3, drawn at 10 with subpixel 1, while 10.9 becomes
        // 11 with subpixel 0. Rounding before the split lets the carry reach the whole pixel.
        const float x = std::round(toScreen.origin.x * steps) / steps;
        key.subpixel = static_cast<int>(std::lround((x - std::floor(x)) * steps));
        // Dropping the scale maps one texture pixel to one screen pixel, even where the painted
        // size differs slightly from the wanted one.
        toScreen = Affine::Translation({std::floor(x), std::round(toScreen.origin.y)});
    }
    const AtlasGlyph& painted = atlas.Get(key);
    list.AddRegion(glyph.italic ? toScreen * kItalicShear : toScreen, painted.rect, painted.page,
                   painted.region, color);
}

Rect UnderlineEms(const PlacedGlyph& glyph) {
    return {0.0f, -kUnderlineDepthEms, glyph.advance / glyph.size, kUnderlineThicknessEms};
}

}  // namespace

void TextLayout::Draw(DrawList& list, const Affine& toScreen, const TextPaint& paint,
                      const GlyphMap& map) const {
    auto& atlas = Service<GlyphAtlas>();
    const Color fade = Color::White().WithAlpha(paint.color.a);
    const auto emToScreen = [&](const PlacedGlyph& glyph) {
        const Affine place = Affine::Onto({glyph.position.x, glyph.position.y, glyph.size, glyph.size});
        return map ? toScreen * map(glyph) * place : toScreen * place;
    };
    // Whole layers, so that no outline covers the glyph before it.
    const auto drawBehind = [&](Color color, Vec2 shiftEms) {
        if (color.a <= 0.0f) return;
        for (const PlacedGlyph& glyph : glyphs_) {
            if (glyph.sprite) continue;
            // Under an outline the shadow uses the grown glyph too, so it matches the outlined
            // shape.
            DrawGlyph(list, atlas, glyph, emToScreen(glyph) * Affine::Translation(shiftEms),
                      paint.outline.a > 0.0f, color * fade);
        }
    };
    drawBehind(paint.shadow, kShadowEms);
    drawBehind(paint.outline, {});
    for (const PlacedGlyph& glyph : glyphs_) {
        if (glyph.sprite) {
            list.AddSprite(emToScreen(glyph), glyph.SpriteRect(), *glyph.sprite, fade);
        } else {
            const Color color = glyph.color ? *glyph.color * fade : paint.color;
            DrawGlyph(list, atlas, glyph, emToScreen(glyph), false, color);
            // UnderlineEms divides by the size, so glyphs of size zero must be left out.
            if (glyph.underlined && glyph.size > 0.0f)
                list.AddRect(emToScreen(glyph), UnderlineEms(glyph), color);
        }
    }
}

}  // namespace engine
