#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Pixels in memory, top row first: 0xAARRGGBB with premultiplied alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h)) {}

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// A picture whose size is known at once and whose pixels are made when something first draws it, so pictures
// that stay off screen, and every picture of a run on the null backend, cost nothing.
class Texture {
public:
    using Fill = std::function<void(Bitmap&)>;

    Texture(int width, int height, Fill fill) : width_(width), height_(height), fill_(std::move(fill)) {}

    int width() const { return width_; }
    int height() const { return height_; }

    const Bitmap& bitmap() const {
        if (fill_) {
            bitmap_ = Bitmap(width_, height_);
            std::exchange(fill_, nullptr)(bitmap_);
        }
        return bitmap_;
    }

private:
    int width_;
    int height_;
    mutable Fill fill_;
    mutable Bitmap bitmap_;
};

}  // namespace engine
