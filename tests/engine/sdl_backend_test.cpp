/*
 * Draws the same label through an SDL window and through the headless backend and compares the two
 * screenshots byte by byte. It also checks that a window that cannot be opened yields no backend
 * and a message naming the driver.
 */
#include "engine/render/sdl_backend.h"

#include <fstream>

#include "engine/render/null_backend.h"
#include "engine/text/world_text.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace engine {
namespace {

class SdlBackendTest : public testing_support::EngineTest {
protected:
    static std::unique_ptr<SdlBackend> OpenWith(const char* videoDriver, std::string* error) {
        // SDL reads this variable while its video part starts, so it must be set around Create.
        // Removing it keeps the choice from reaching later tests.
        setenv("SDL_VIDEODRIVER", videoDriver, 1);
        auto backend = SdlBackend::Create({.width = 200, .height = 100}, error);
        unsetenv("SDL_VIDEODRIVER");
        return backend;
    }

    std::string Screenshot() {
        const auto file = folder_.path() / "shot.png";
        EXPECT_TRUE(engine().backend()->SaveScreenshot(file));
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    testing_support::TempDir folder_;
};

TEST_F(SdlBackendTest, AWindowWithoutAGraphicsCardShowsWhatAHeadlessRunDoes) {
    std::string error;
    engine().SetBackend(OpenWith("dummy", &error));
    ASSERT_TRUE(engine().backend()) << error;
    const std::string blank = Screenshot();
    GameObject::Create("label")->AddComponent<WorldText>()->text = "Ember";
    engine().RunFrame();
    const std::string window = Screenshot();

    engine().SetBackend(std::make_unique<NullBackend>(Vec2{200, 100}));
    EXPECT_TRUE(window == Screenshot());
    // Two blank frames would match as well, so the label must have changed something.
    EXPECT_FALSE(window == blank);
}

TEST_F(SdlBackendTest, SaysWhyThereIsNoWindow) {
    std::string error;
    EXPECT_EQ(OpenWith("abacus", &error), nullptr);
    EXPECT_NE(error.find("abacus"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
