/*
 * Makes pixels on demand and keeps them per mip level. A request for a small level recurses down
 * to level 0, where waiting fills are painted, and halves its way back up. Painting over the
 * picture drops the smaller levels, so fills can only be waiting while those are empty, and
 * therefore always land on level 0.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

namespace {

uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    constexpr uint32_t kEveryOther = 0x00FF00FF;
    constexpr uint32_t kRounding = 0x00020002;
    const auto channels = [&](int shift) {
        // Two channels are summed at once, each in a 16-bit lane: 4 * 255 + 2 = 1022 cannot spill
        // into its neighbour. The 2 rounds to nearest, so 1, 2, 2, 2 gives 9 >> 2 = 2.
        const uint32_t sum = ((a >> shift) & kEveryOther) + ((b >> shift) & kEveryOther) +
                             ((c >> shift) & kEveryOther) + ((d >> shift) & kEveryOther) + kRounding;
        return ((sum >> 2) & kEveryOther) << shift;
    };
    return channels(0) | channels(8);
}

Bitmap Halve(const Bitmap& full) {
    Bitmap half((full.width + 1) / 2, (full.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y;
        // With an odd size the last row or column is averaged with itself.
        const int bottom = std::min(top + 1, full.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, full.width - 1);
            half.at(x, y) = Average(full.at(left, top), full.at(right, top), full.at(left, bottom),
                                    full.at(right, bottom));
        }
    }
    return half;
}

}  // namespace

Texture::Texture(int width, int height, Fill fill) : width_(width), height_(height) {
    if (fill) pendingFills_.push_back(std::move(fill));
}

const Bitmap& Texture::bitmap(int mipLevel) const {
    Bitmap& level = levels_[mipLevel];
    if (level.pixels.empty()) level = mipLevel == 0 ? Bitmap(width_, height_) : Halve(bitmap(mipLevel - 1));
    if (!pendingFills_.empty()) {
        for (const Fill& fill : std::exchange(pendingFills_, {})) fill(level);
    }
    return level;
}

void Texture::Amend(Fill fill) {
    pendingFills_.push_back(std::move(fill));
    std::fill(std::begin(levels_) + 1, std::end(levels_), Bitmap{});
    ++revision_;
}

}  // namespace engine
