/*
 * Covers the way from an empty device to a running game: the loading screen, the order of scene
 * loads, the wait for a steady frame rate, and the values a first start writes. Some tests boot
 * the whole game, while others call Setup, LoadingScreen or LoadingManager directly on a bare
 * engine. Preferences carry the state between starts, so the tests set or read them on either side
 * of a reboot. Errors in save files are collected first and reach the log later, through a check
 * of their own.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/store/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/audio/game_mixers.h"
#include "frame/files/controller.h"
#include "frame/frame_services.h"
#include "frame/panels/panel_manager.h"
#include "frame/startup/loading_manager.h"
#include "frame/startup/setup.h"
#include "frame/views/reference_scene.h"
#include "support/running_game_test.h"
#include "support/touch.h"

namespace emberlore {
namespace {

using engine::GameObject;
using engine::Prefs;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class StartupTest : public testing_support::RunningGameTest {
protected:
    // This looks the screen up anew on each call and dereferences the result, so it may be used
    // only while a loading screen exists.
    static LoadingScreen& screen() {
        return *GameObject::Find("LoadingScreen")->GetComponent<LoadingScreen>();
    }
    void Load(SceneIndex scene) { menu().GetComponent<LoadingManager>()->LoadScene(scene, false); }
    SceneIndex ActiveScene() {
        return static_cast<SceneIndex>(engine().scenes().activeScene()->buildIndex());
    }
};

TEST_F(StartupTest, TheTitleScreenCoversTheStartWhileItsBarFills) {
    StartGame(engine());
    ASSERT_TRUE(engine().StepUntil([] { return GameObject::Find("LoadingScreen") != nullptr; }));
    EXPECT_TRUE(screen().startImage->activeSelf());
    EXPECT_FALSE(screen().imageMaskRect->gameObject().activeSelf());

    // Each fill is taken before the next step, so the list ends with the last frame before the
    // scene woke. The limit of 100 keeps a start that hangs from looping for ever.
    std::vector<float> fills;
    for (; !ReferenceScene::Instance() && fills.size() < 100; Step())
        fills.push_back(screen().loadingBar->fillAmount);
    EXPECT_EQ(fills.front(), 0.0f);
    EXPECT_GT(fills.back(), 0.5f);
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_EQ(screen().loadingBar->fillAmount, 1.0f);

    // The title's canvas has to be the last in drawing order to cover the side menu. The tap on
    // the settings button must then have no effect, which is why the map is still on show after
    // loading.
    EXPECT_EQ(&engine::ui::Canvas::Sorted().back()->gameObject(), &screen().gameObject());
    EXPECT_THAT(PanelManager::PrintPanels(), ElementsAre("LoadingScreen"));
    testing_support::Tap("SideMenu/SettingsButton");
    FinishLoading();
    EXPECT_EQ(ShownView(), "Level");
    EXPECT_THAT(PanelManager::PrintPanels(), IsEmpty());
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(StartupTest, LaterLoadsShowTheSquarePictureFittedToTheScreen) {
    struct Case {
        Vec2 screen;
        float pictureSide;
        float maskHeight;
    };
    // The picture's side is 1.10625 times the mask's height in each case: 1080 * 1.10625 = 1194.75
    // on the two wide screens, and a side of 1920 gives a mask of about 1735.6 on the square one.
    for (const Case& c : {Case{{1280, 720}, 1194.75f, 1080}, Case{{1600, 720}, 1194.75f, 1080},
                          Case{{960, 960}, 1920, 1920 / 1.10625f}}) {
        SCOPED_TRACE(c.screen.x);
        engine().input().SetScreenSize(c.screen);
        const LoadingScreen& screen = *LoadingScreen::Initialize(LoadingScreen::kTemplate, false);
        Step();
        EXPECT_FALSE(screen.startImage->activeSelf());
        EXPECT_TRUE(screen.imageRect->gameObject().activeInHierarchy());
        EXPECT_NEAR(screen.imageRect->size().x, c.pictureSide, 0.01);
        EXPECT_NEAR(screen.imageRect->size().y, c.pictureSide, 0.01);
        EXPECT_NEAR(screen.imageMaskRect->size().y, c.maskHeight, 0.01);
    }
}

TEST_F(StartupTest, ALoadAskedForWhileOneRunsFollowsIt) {
    Boot();
    std::vector<SceneIndex> scenes;
    const auto listening = engine().events().sceneChanged.Connect([&] { scenes.push_back(ActiveScene()); });
    Load(SceneIndex::level);
    // Two steps put the first load under way, so the second request has to wait for it and neither
    // may be lost.
    Step(2);
    Load(SceneIndex::credits);
    FinishLoading();
    EXPECT_THAT(scenes, ElementsAre(SceneIndex::level, SceneIndex::credits));
    EXPECT_EQ(ReferenceScene::Instance(), nullptr);
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(StartupTest, TheFrameRateHasSettledWhenFifteenFramesLieWithinFivePercent) {
    struct Case {
        const char* name;
        std::function<double(int)> frameTime;  // by frame, from 1
        int framesSeen;
    };
    // Frame 1 passes before the wait starts, so a steady rate is recognised after frames 2 to 16.
    // A hitch at frame 10 starts the count again, and frames 11 to 25 make the fifteen. Times of
    // 0.0100 and 0.0096 lie within five percent, 0.0100 and 0.0094 do not; that wait never finds a
    // steady stretch and ends at frame 90 all the same.
    const Case cases[] = {
        {"steady", [](int) { return 0.016; }, 16},
        {"a slow first frame", [](int frame) { return frame == 1 ? 0.2 : 0.016; }, 16},
        {"a hitch", [](int frame) { return frame == 10 ? 0.05 : 0.016; }, 25},
        {"four percent of jitter", [](int frame) { return frame % 2 ? 0.0100 : 0.0096; }, 16},
        {"six percent of jitter", [](int frame) { return frame % 2 ? 0.0100 : 0.0094; }, 90},
    };
    auto* host = GameObject::Create("Host")->AddComponent<LoadingManager>();
    for (const Case& c : cases) {
        int frame = 1;
        engine().Step(c.frameTime(frame));
        const auto settling = host->StartRoutine(LoadingManager::WaitForFramerateStabilize());
        while (settling.Running() && frame < 200) engine().Step(c.frameTime(++frame));
        EXPECT_EQ(frame, c.framesSeen) << c.name;
    }
}

TEST_F(StartupTest, TheFirstStartWritesANewGameAndLaterStartsKeepWhatThePlayerHas) {
    Boot();
    EXPECT_EQ(Prefs::GetInt("isGameStarted"), 1);
    EXPECT_EQ(Prefs::GetInt("playerLevel"), 1);
    EXPECT_EQ(Prefs::GetFloat("playerLife"), 1.0f);
    EXPECT_EQ(Prefs::GetFloat("volumeMusic"), 0.5f);
    EXPECT_EQ(Prefs::GetFloat("volumeSounds"), 0.5f);
    EXPECT_EQ(Prefs::GetInt("zoomLevel"), 1);
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);

    Prefs::SetInt("playerLevel", 7);
    Prefs::SetFloat("playerLife", 0.25f);
    // Silence is a special value: a volume of 0 has to arrive in the mixer as -80 decibels.
    Prefs::SetFloat("volumeSounds", 0.0f);
    // Battery mode halves the target frame rate from 60 to 30 at the next start.
    Prefs::SetInt("batteryMode", 1);
    Reboot();
    EXPECT_EQ(Prefs::GetInt("playerLevel"), 7);
    EXPECT_EQ(Prefs::GetFloat("playerLife"), 0.25f);
    EXPECT_EQ(GameMixers::Instance().sounds.GetFloat(GameMixers::kSoundsVolume), -80.0f);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
}

TEST_F(StartupTest, ErrorsOfTheGameFilesReachTheLogWithinASecond) {
    Boot();
    // The second file shows that the check goes on after it has reported once. The 1.1 seconds
    // reach just past a one-second interval.
    for (const char* file : {"JSON/First", "JSON/Second"}) {
        WriteDataFile(std::string(file) + ".json", "{broken");
        Controller::LoadJson(file, 0);
        StepSeconds(1.1);
        EXPECT_THAT(LoggedErrors(), testing::HasSubstr(file));
    }
}

TEST_F(StartupTest, ANewGameOnAPhoneStartsZoomedInWhateverBecomesOfTheHerosDisplay) {
    struct BrokenHero final : engine::Component, PlayerLife {
        // The value is kept before the throw, so the test can tell that the hero was given full
        // life even though the display failed.
        void SetPlayerLife(float value) override {
            life = value;
            throw std::runtime_error("no display yet");
        }
        float life = 0.0f;
    };
    engine::Device::Current().screenDpi = 300.0f;
    emberlore::Setup::OnNewGame();  // no hero at all
    // The key is asked for first because a value of 0 alone would not prove that anything was
    // stored.
    EXPECT_TRUE(Prefs::HasKey("zoomLevel"));
    EXPECT_EQ(Prefs::GetInt("zoomLevel"), 0);

    auto* player = GameObject::Create("Player");
    player->SetTag("Player");
    const auto* hero = player->AddComponent<BrokenHero>();
    EXPECT_NO_THROW(emberlore::Setup::OnNewGame());
    EXPECT_EQ(hero->life, 1.0f);
}

TEST_F(StartupTest, TheTestersHookRunsLastOnAFreshGameOnly) {
    std::vector<int> startedWhenCalled;
    emberlore::Services().applyTestSettings = [&] {
        // Notes the stored state at the moment of the call. A single 1 in the list means that the
        // hook ran once, and after the game had been marked as started.
        startedWhenCalled.push_back(Prefs::GetInt("isGameStarted"));
    };
    emberlore::Setup::OnNewGame();
    // What it sets must stand on the stored first-run state, not be overwritten by it.
    EXPECT_THAT(startedWhenCalled, ElementsAre(1));
}

TEST_F(StartupTest, SaveErrorsAreLoggedAsErrors) {
    WriteDataFile("JSON/a.json", "{");
    // A file that can't be parsed gives the caller the fallback, here {1}, and the error waits
    // until CheckSaveExceptions writes it to the log.
    EXPECT_THAT(Controller::LoadJson("JSON/a", std::vector<int>{1}), ElementsAre(1));
    Setup::CheckSaveExceptions();
    EXPECT_EQ(logs_.Count(engine::LogType::Error, "Could not deserialize file: JSON/a"), 1);
    EXPECT_EQ(logs_.Count(engine::LogType::Exception), 0);
}

}  // namespace
}  // namespace emberlore
