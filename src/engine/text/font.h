#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// In ems, from the pen position on the baseline.
struct GlyphMetrics {
    float advance = 0.0f;
    Rect ink;
};

// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    int penX = 0;
    int baseline = 0;  // the first row below it
    std::vector<uint8_t> alpha;

    int at(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < width && y < height;
        return inside ? alpha[static_cast<size_t>(y * width + x)] : 0;
    }
};

// DejaVu Sans, regular and bold; reached by Service<Font>(). Its metrics do not depend on the pixel size, so
// a text breaks into the same lines on every screen.
class Font {
public:
    static constexpr float kAscent = 0.928f;
    static constexpr float kDescent = 0.236f;
    static constexpr float kLineHeight = kAscent + kDescent;
    // Coverage has this many columns to a pixel, so that a glyph can start between two pixels.
    static constexpr int kSubpixels = 3;

    // Throws when the font is not installed.
    Font();
    ~Font();

    const GlyphMetrics& Metrics(char32_t code, bool bold);
    float Kerning(char32_t left, char32_t right, bool bold);
    // Safe to call from several threads at once: pages of glyphs are painted side by side.
    GlyphCoverage Rasterize(char32_t code, bool bold, float pixelSize);

private:
    struct Face;
    Face& face(bool bold) { return bold ? *bold_ : *regular_; }

    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
    // Rasterising sets the face's size first, so one glyph at a time.
    std::mutex rasterizing_;
};

}  // namespace engine
