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

}  // namespace
}  // namespace emberlore
