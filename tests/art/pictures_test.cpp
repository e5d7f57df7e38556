#include <algorithm>

#include "engine/paint/picture_library.h"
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

}  // namespace
}  // namespace emberlore
