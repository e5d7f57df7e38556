/*
 * Keeps painted glyphs on shared texture pages. Get looks a key up and, for a new one, works out
 * its rectangle from the font's metrics, takes room for it from Allocate and gives the page a job
 * that paints it. That job rasterizes the glyph, averages it down to whole pixels and thickens it
 * if outlined. At the end of a frame ForgetWhenFull drops all glyphs and pages together once there
 * are too many.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/core/affine.h"
#include "engine/core/runtime.h"
#include "engine/core/service.h"
#include "engine/text/font.h"

namespace engine {

namespace {

constexpr int kPageSize = 512;
// Zooming and growing labels leave a trail of sizes that nothing shows again.
constexpr size_t kMostPages = 32;
constexpr float kHalfPixelStepsBelow = 32.0f;
constexpr float kOutlineEms = 0.07f;
// Room for hinting and the subpixel shift, and a clear rim for filtering.
constexpr float kMargin = 2.0f;
// Multiplying by this repeats a coverage byte in all four channels: 0x80 becomes 0x80808080.
constexpr uint32_t kEveryChannel = 0x01010101;

// At least a pixel, so that small text keeps its outline: 1.4 pixels at size 20, but 1 at size 10.
float OutlineWidth(const GlyphKey& key) {
    return key.outlined ? std::max(1.0f, key.pixelSize * kOutlineEms) : 0.0f;
}

// Coverage in whole pixels over a rectangle around the pen position.
GlyphCoverage Resample(const GlyphCoverage& fine, Rect rect, int subpixel) {
    GlyphCoverage pixels{static_cast<int>(rect.width), static_cast<int>(rect.height),
                         static_cast<int>(-rect.x), static_cast<int>(rect.yMax())};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            // Lines up both pens, then reads subpixel columns further left, which moves the glyph
            // right by that many thirds of a pixel. With both pens at 0, pixel 0 at subpixel 1
            // averages columns -1, 0 and 1; at() gives 0 for those outside.
            const int column = (x - pixels.penX) * Font::kSubpixels + fine.penX - subpixel;
            int sum = 0;
            for (int i = 0; i < Font::kSubpixels; ++i)
                sum += fine.at(column + i, y - pixels.baseline + fine.baseline);
            pixels.alpha.push_back(static_cast<uint8_t>(sum / Font::kSubpixels));
        }
    }
    return pixels;
}

// Gives each pixel the strongest weighted coverage found within the radius. The result has the
// size of the input, so the rectangle must already leave room for the outline, as Get sees to.
GlyphCoverage Grow(const GlyphCoverage& glyph, float radius) {
    GlyphCoverage grown = glyph;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // Full weight up to the radius, then a fall to nothing over one more pixel for a soft
            // edge. With radius 1.4 a neighbour at distance 1 weighs 256, one at distance 2 weighs
            // 102.
            const auto weight = static_cast<int>(256.0f * Clamp01(radius + 1.0f - std::hypot<float>(dx, dy)));
            if (weight == 0) continue;
            // Outside the glyph the coverage is nought and adds nothing, so only the rows and columns where
            // the shifted glyph overlaps itself are visited: loops without bounds checks, which the compiler
            // turns into vector code. Large outlined labels spend most of their first frame here.
            const int left = std::max(0, -dx);
            const int right = std::min(glyph.width, glyph.width - dx);
            const int top = std::max(0, -dy);
            const int bottom = std::min(glyph.height, glyph.height - dy);
            for (int y = top; y < bottom; ++y) {
                const uint8_t* in = glyph.alpha.data() + (y + dy) * glyph.width + left + dx;
                uint8_t* out = grown.alpha.data() + y * glyph.width + left;
                for (int x = 0; x < right - left; ++x) {
                    out[x] = std::max(out[x], static_cast<uint8_t>(in[x] * weight / 256));
                }
            }
        }
    }
    return grown;
}

void Paint(Font& font, const GlyphKey& key, const AtlasGlyph& glyph, Bitmap& page) {
    GlyphCoverage coverage =
        Resample(font.Rasterize(key.code, key.bold, key.pixelSize), glyph.rect, key.subpixel);
    if (key.outlined) coverage = Grow(coverage, OutlineWidth(key));
    // Regions start at whole pixels because Get rounds each rectangle outwards to whole pixels and
    // Allocate only adds up such sizes.
    const auto left = static_cast<int>(glyph.region.x);
    const auto top = static_cast<int>(glyph.region.y);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            page.at(left + x, top + y) = static_cast<uint32_t>(coverage.at(x, y)) * kEveryChannel;
        }
    }
}

}  // namespace

GlyphAtlas::GlyphAtlas()
    : font_(Service<Font>()),
      frameEnded_(Runtime::Current().events().frameEnded.Connect([this] { ForgetWhenFull(); })) {}

// Rounding lets nearly equal sizes share their glyphs: 13.3 becomes 13.5, and 32.4 becomes 32.
float GlyphAtlas::PaintedSize(float pixelSize) {
    const float step = pixelSize < kHalfPixelStepsBelow ? 0.5f : 1.0f;
    return std::clamp(std::round(pixelSize / step) * step, 1.0f, kLargestSize);
}

size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
    // Subpixel, bold and outlined fit the lowest four bits. The doubled size follows, so that
    // half-pixel sizes differ (13.5 counts as 27), and the code comes above it.
    const auto variant = static_cast<size_t>(key.subpixel << 2 | key.bold << 1 | key.outlined);
    return size_t{key.code} << 13 | static_cast<size_t>(key.pixelSize * 2.0f) << 4 | variant;
}

// The reference must not be kept past the end of a frame, when ForgetWhenFull may clear the entry.
const AtlasGlyph& GlyphAtlas::Get(const GlyphKey& key) {
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    AtlasGlyph& glyph = entry->second;
    if (!isNew) return glyph;

    const Rect ink =
        Affine::Scale({key.pixelSize, key.pixelSize}).Bounds(font_.Metrics(key.code, key.bold).ink);
    const float margin = kMargin + OutlineWidth(key);
    // Rounded outwards to whole pixels: ink from 2 to 12 with a margin of 3.4 gives -2 to 16.
    glyph.rect = Rect::Between({std::floor(ink.x - margin), std::floor(ink.y - margin)},
                               {std::ceil(ink.xMax() + margin), std::ceil(ink.yMax() + margin)});
    glyph.region = Allocate(glyph.rect.size());
    // Allocate hands out room on the last page only, so back() is the page that holds the region.
    glyph.page = pages_.back().get();
    // The job holds copies of the key and the glyph, so it does not depend on the map entry when
    // it runs.
    pages_.back()->Amend([this, key, glyph](Bitmap& page) { Paint(font_, key, glyph, page); });
    return glyph;
}

// Fills a page in rows. The width of shelf_ is what the row has used, its height that of the
// tallest glyph so far. After a glyph of 300 by 40, another 300 wide would pass 512, so it starts
// a new row at y 40. The row is changed before the page is tested, since the new row may no longer
// fit. Neither side of size may exceed kPageSize.
Rect GlyphAtlas::Allocate(Vec2 size) {
    if (shelf_.width + size.x > kPageSize) shelf_ = {0.0f, shelf_.yMax()};
    if (pages_.empty() || shelf_.y + size.y > kPageSize) {
        pages_.push_back(std::make_shared<Texture>(kPageSize, kPageSize));
        shelf_ = {};
    }
    const Rect region{shelf_.width, shelf_.y, size.x, size.y};
    shelf_.width += size.x;
    shelf_.height = std::max(shelf_.height, size.y);
    return region;
}

// Runs between frames, so glyphs handed out during a frame keep their pages until it ends. Both
// containers must go together, as glyphs hold plain pointers to their pages. The shelf needs no
// reset: Allocate starts it anew when there are no pages.
void GlyphAtlas::ForgetWhenFull() {
    if (pages_.size() <= kMostPages) return;
    glyphs_.clear();
    pages_.clear();
}

}  // namespace engine
