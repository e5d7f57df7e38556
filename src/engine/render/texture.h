#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Pixels in memory, top row first: 0xAARRGGBB with premultiplied alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h)) {}

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    int pitch() const { return width * static_cast<int>(sizeof(uint32_t)); }

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// A picture whose size is known at once and whose pixels are made when something first draws it, so pictures
// that stay off screen, and every picture of a run on the null backend, cost nothing.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Fill = std::function<void(Bitmap&)>;
    static constexpr int kMipLevels = 5;

    Texture(int width, int height, Fill fill = {});

    int width() const { return width_; }
    int height() const { return height_; }

    // Level 0 is the picture; each further level halves the one before, rounding its size up.
    const Bitmap& bitmap(int mipLevel = 0) const;

    // Paints over the picture, as lazily as the first fill. Copies of an older revision are out of date.
    void Amend(Fill fill);
    int revision() const { return revision_; }

private:
    int width_;
    int height_;
    int revision_ = 0;
    mutable std::vector<Fill> pendingFills_;
    mutable Bitmap levels_[kMipLevels];
};

}  // namespace engine
