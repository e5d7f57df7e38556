#include <algorithm>

#include "engine/core/service.h"
#include "engine/paint/picture_library.h"
#include "engine/render/paint_ahead.h"
#include "engine/text/glyph_atlas.h"
#include "support/game_test.h"

namespace emberlore {
namespace {

using PicturesTest = testing_support::GameTest;

TEST_F(PicturesTest, EveryPictureShowsSomething) {
    const std::vector<std::string> paths = engine::Pictures().Paths();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const std::vector<uint32_t>& pixels = engine::Pictures().Get(path)->texture->bitmap().pixels;
        EXPECT_TRUE(std::ranges::any_of(pixels, [](uint32_t pixel) { return pixel != 0; })) << path;
    }
}

bool TouchesTopOrSides(const engine::Bitmap& bitmap) {
    const auto shows = [&](int x, int y) { return bitmap.at(x, y) >> 24 > 64; };
    for (int x = 0; x < bitmap.width; ++x) {
        if (shows(x, 0)) return true;
    }
    for (int y = 0; y < bitmap.height; ++y) {
        if (shows(0, y) || shows(bitmap.width - 1, y)) return true;
    }
    return false;
}

// Props are shared, so enlarging one easily pushes it over the edge of a picture that nobody looked at.
TEST_F(PicturesTest, NothingOnATileOrIconIsCutOff) {
    for (const std::string& path : engine::Pictures().Paths()) {
        if (!path.starts_with("Images/Tiles/") && !path.starts_with("Images/Icons/")) continue;
        EXPECT_FALSE(TouchesTopOrSides(engine::Pictures().Get(path)->texture->bitmap())) << path;
    }
}

// Every picture, and pages of large glyphs (outlined or not, bold or not) enough that several pages share the
// font at once.
std::vector<const engine::Texture*> PicturesAndGlyphPages() {
    std::vector<const engine::Texture*> textures;
    for (const std::string& path : engine::Pictures().Paths())
        textures.push_back(engine::Pictures().Get(path)->texture.get());
    auto& atlas = engine::Service<engine::GlyphAtlas>();
    for (char32_t code = U'A'; code <= U'Z'; ++code) {
        for (const bool bold : {false, true}) {
            for (const bool outlined : {false, true})
                textures.push_back(
                    atlas.Get({code, bold, outlined, 1, engine::GlyphAtlas::kLargestSize}).page);
        }
    }
    return textures;
}

std::vector<std::vector<uint32_t>> PaintedOn(size_t threads) {
    const std::vector<const engine::Texture*> textures = PicturesAndGlyphPages();
    engine::PaintTextures(textures, threads);
    std::vector<std::vector<uint32_t>> pixels;
    for (const engine::Texture* texture : textures) pixels.push_back(texture->bitmap().pixels);
    return pixels;
}

// A first frame paints its pictures side by side; that must not change a pixel, or screenshots would differ
// from run to run.
TEST_F(PicturesTest, PaintedOnSeveralThreadsTheyEqualThosePaintedOnOne) {
    const std::vector<std::vector<uint32_t>> alone = PaintedOn(1);
    Restart();
    const std::vector<std::vector<uint32_t>> together = PaintedOn(8);
    ASSERT_EQ(alone.size(), together.size());
    for (size_t i = 0; i < alone.size(); ++i) EXPECT_EQ(alone[i], together[i]) << "texture " << i;
}

}  // namespace
}  // namespace emberlore
