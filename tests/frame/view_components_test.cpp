/*
 * Checks how the map camera fits its zoom to the screen and to a pinch, and how the scenery
 * loaders choose pictures from the stored area number. The tests set preferences, screen sizes and
 * finger positions, then read the resulting camera size, background scale or sprite names.
 */
#include "engine/store/preference_store.h"
#include "frame/ui/kit.h"
#include "frame/views/area_pictures.h"
#include "frame/views/map_zoom.h"
#include "frame/views/pinch_zoom.h"
#include "support/game_test.h"
#include "support/touch.h"

namespace emberlore {
namespace {

using engine::GameObject;
using engine::Prefs;
using engine::Vec2;

using MapZoomTest = testing_support::EngineTest;

TEST_F(MapZoomTest, NarrowScreensShowAsMuchToTheSidesAsWideOnes) {
    struct Case {
        int zoomLevel;
        Vec2 screen;
        float size;
    };
    // A screen narrower than 16:9 gets a larger size so that the width in view stays the same: 8 x
    // 16/9 = 14.2 to each side, and at 4:3 it is 10.67 x 4/3 = 14.2. A wider screen leaves the
    // size alone, and level 7 gets the size of level 0.
    for (const Case& c : {Case{0, {1280, 720}, 6.5f}, Case{1, {1600, 720}, 8.0f}, Case{2, {1280, 720}, 10.0f},
                          Case{7, {1280, 720}, 6.5f}, Case{1, {1024, 768}, 8.0f * 4 / 3}}) {
        Prefs::SetInt("zoomLevel", c.zoomLevel);
        engine().input().SetScreenSize(c.screen);
        EXPECT_NEAR(NormalizedCameraSize(), c.size, 1e-4) << c.zoomLevel << " at " << c.screen.x;
    }
}

TEST_F(MapZoomTest, APinchZoomsWithinLimitsThatFollowTheScreen) {
    constexpr float kNarrow = 4.0f / 3.0f;
    engine().input().SetScreenSize({1024, 768});
    auto* object = GameObject::Create("Overview");
    // Kept inactive until camera and background are set, since PinchZoom sets the starting size
    // when it becomes active.
    object->SetActive(false);
    auto* zoom = object->AddComponent<PinchZoom>();
    zoom->cameraObj = object->AddComponent<engine::Camera>();
    zoom->backgroundImage = GameObject::Create("Background");
    zoom->backgroundImage->transform().SetLocalScale({2, 3, 1});
    const float& size = zoom->cameraObj->orthographicSize;
    object->SetActive(true);
    EXPECT_NEAR(size, 10 * kNarrow, 1e-4);

    testing_support::FingerDown(Vec2{100, 300}, 0);
    testing_support::FingerMove(Vec2{300, 300}, 0);
    testing_support::FingerDown(Vec2{700, 300}, 1);
    EXPECT_NEAR(size, 10 * kNarrow, 1e-4) << "one finger does not zoom";
    // The fingers were 400 apart and are now 380, so 20 pixels closer adds 2. At 700 and at 20
    // apart the size stops at its limits, 7 and 20 times 4/3.
    testing_support::FingerMove(Vec2{680, 300}, 1);
    EXPECT_NEAR(size, 10 * kNarrow + 2, 1e-4);
    testing_support::FingerMove(Vec2{1000, 300}, 1);
    EXPECT_NEAR(size, 7 * kNarrow, 1e-4);
    testing_support::FingerMove(Vec2{320, 300}, 1);
    EXPECT_NEAR(size, 20 * kNarrow, 1e-4);
    // The background grows with the size over 10: 3 x 26.67 / 10 = 8.
    EXPECT_NEAR(zoom->backgroundImage->transform().localScale().y, 3 * 2 * kNarrow, 1e-4);

    object->SetActive(false);
    object->SetActive(true);
    EXPECT_NEAR(size, 10 * kNarrow, 1e-4);
}

using AreaPicturesTest = testing_support::GameTest;

TEST_F(AreaPicturesTest, FollowTheAreaWheneverShownAndShowTheValeForNumbersThatAreNoArea) {
    const auto view = Box(*GameObject::Create("View")).Group("Scenery").Hidden();
    const auto background = view.Backdrop("Background");
    const auto manual = view.Backdrop("Manual");
    const auto foreground = view.Backdrop("Foreground");
    background.Add<BackgroundLoader>();
    foreground.Add<ForegroundLoader>();
    BackgroundLoader* manualLoader = manual.Add<BackgroundLoader>();
    manualLoader->isManualLoad = true;
    manualLoader->ShowLevel(7);

    const auto show = [&](int area) {
        Prefs::SetInt("actualLevel", area);
        // Hiding the view and showing it again makes the loaders read the new number.
        view.Hidden().object().SetActive(true);
        return background->sprite->name + " " + foreground->sprite->name;
    };
    for (int area = 0; area < kAreaCount; ++area) show(area);
    EXPECT_EQ(logs_.Count(engine::LogType::Error), 0) << "every area has both pictures";
    EXPECT_EQ(show(2), "Forrest GrasDark");
    for (int area : {-1, 10}) EXPECT_EQ(show(area), "Vale GrasBright") << area;
    // Two loaders meet each bad number, yet it is reported once per showing.
    EXPECT_EQ(logs_.Count(engine::LogType::Error, "is no area"), 2);
    EXPECT_EQ(manual->sprite->name, "North");
}

}  // namespace
}  // namespace emberlore
