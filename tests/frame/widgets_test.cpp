/*
 * Tests single interface components on a bare canvas and, near the end, inside a booted game:
 * press detection, icon choice, link opening, screen fillers, a fixed scroll handle, the skill
 * card and the language setting. Fingers, time and screen sizes are simulated, and results are
 * read from events, sounds, shown text and rectangles. ClickTest gives its tests one row and an
 * event log; the tests based on RunningGameTest call Boot before they touch a view.
 */
#include <gmock/gmock.h>

#include "art/icon_pictures.h"
#include "engine/input/script.h"
#include "engine/paint/picture_library.h"
#include "engine/platform/links.h"
#include "frame/preference_keys.h"
#include "frame/views/reference_scene.h"
#include "frame/widgets/click.h"
#include "frame/widgets/conditional_image.h"
#include "frame/widgets/link_opener.h"
#include "frame/widgets/placeholder_scaler.h"
#include "frame/widgets/scroll_rect_fixed_handle.h"
#include "frame/widgets/skill_info.h"
#include "sounds/sound_paths.h"
#include "support/drawing.h"
#include "support/running_game_test.h"
#include "support/screen_test.h"

namespace emberlore {
namespace {

namespace ui = engine::ui;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::FingerDown;
using testing_support::FingerMove;
using testing_support::FingerUp;
using testing_support::Hold;
using testing_support::RectNear;
using testing_support::Tap;
using testing_support::TouchPoint;

using WidgetsTest = testing_support::ScreenTest;

// The first row of a long list, as in the task view.
class ClickTest : public WidgetsTest {
protected:
    ClickTest() {
        click_.Track(click_.onClick.Connect([this] { events_.emplace_back("short"); }));
        click_.Track(click_.onLongClick.Connect([this] { events_.emplace_back("long"); }));
        // Makes the content taller than the view, so an upward drag scrolls the list and can
        // cancel the press.
        list_.Group("Rest").Height(3000);
    }

    Box list_ = Box(canvas()).ScrollView("List").Content();
    // Has to be declared after list_, because it is built from it.
    Click& click_ = Click::AddTo(list_.Panel("Row").Height(400).object());
    std::vector<std::string> events_;
};

TEST_F(ClickTest, AShortPressFiresOnReleaseAndALongOneWhileItIsHeld) {
    Hold(click_, 0.4);
    EXPECT_THAT(events_, ElementsAre("short"));
    FingerDown(click_);
    StepSeconds(0.6);
    // The long click comes while the finger is still down, and the later release must not add a
    // short one.
    EXPECT_THAT(events_, ElementsAre("short", "long"));
    FingerUp(click_);
    EXPECT_THAT(events_, ElementsAre("short", "long"));
    EXPECT_THAT(sounds_.Played(), ElementsAre(sound_paths::kShortClick, sound_paths::kLongClick));
}

TEST_F(ClickTest, ACancelledPressIsSilent) {
    const Vec2 row = TouchPoint(click_).point();
    // A check that returns true blocks the click. It stays installed once set, so the veto must
    // come last or it would hide failures of the other cases.
    const std::pair<const char*, std::function<void()>> cancellations[] = {
        {"left the row",
         [&] {
             FingerMove(row - Vec2{0, 300});
         }},
        {"scrolled the list",
         [&] {
             FingerMove(row + Vec2{0, 40});
         }},
        {"row was hidden",
         [&] {
             // Hiding the row for a moment is enough to drop the press, even though it is back
             // before the release.
             for (bool active : {false, true}) click_.gameObject().SetActive(active);
         }},
        {"vetoed", [&] { click_.checkBeforeClick = [] { return true; }; }},
    };
    for (const auto& [why, cancel] : cancellations) {
        // The limit for a long click lies between 0.4 and 0.6 seconds, so these durations cover
        // one press on each side of it.
        for (double seconds : {0.1, 0.7}) {
            FingerDown(row);
            cancel();
            StepSeconds(seconds);
            FingerUp(row);
            EXPECT_THAT(events_, IsEmpty()) << why << ", " << seconds;
        }
    }
    EXPECT_THAT(sounds_.Played(), IsEmpty());
}

TEST_F(WidgetsTest, TheTaskButtonsIconFollowsTheModeAndVanishesWithoutASprite) {
    const std::pair<int, const char*> modes[] = {{1, icon_pictures::kTasks},
                                                 {0, icon_pictures::kLeaderboards}};
    for (const auto& [tasksOn, path] : modes) {
        prefs::kTasksOn.Set(tasksOn);
        const auto icon = Box(canvas()).Picture("Icon");
        ConditionalImageTaskButton::AddTo(icon.object());
        Step();
        EXPECT_EQ(icon->sprite, engine::Pictures().Get(path));
        EXPECT_TRUE(icon->enabled());
    }
    const auto icon = Box(canvas()).Picture("Icon", icon_pictures::kTasks);
    // The loop left the mode at 0, which uses the alternate sprite. With that one null the image
    // is switched off rather than drawn empty.
    ConditionalImageTaskButton::AddTo(icon.object()).alternateSprite = nullptr;
    Step();
    EXPECT_FALSE(icon->enabled());
}

TEST_F(WidgetsTest, OnlyATappedWebOrMailLinkIsOpened) {
    std::vector<std::string> opened;
    engine::Links::Install([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const auto label = Box(canvas()).Label("Text");
    LinkOpener::AddTo(label.object());
    // The tap lands on the middle line.
    for (const char* text :
         {"<link=\"https://a.example\">above</link>\n<link=\"https://b.example\">web</link>\nx",
          "<link=\"https://a.example\">above</link>\nplain\nx", "<link=\"mailto:help@b.example\">mail</link>",
          "<link=\"file:///bin/sh\">file</link>"}) {
        label->text = text;
        Tap(label.object());
    }
    // The first text opens only its middle link and the second nothing, since a link above the tap
    // does not count. The file link is refused and accounts for the one expected error.
    EXPECT_THAT(opened, ElementsAre("https://b.example", "mailto:help@b.example"));
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(WidgetsTest, FillersCoverWhatAWidePictureLeavesFree) {
    struct Case {
        Vec2 screen;
        const char* filler;
        engine::Rect covered;
        float multiplier;
        bool black = false;
    };
    // The 16:9 picture is fitted and centred, and the fillers share what is left: 2400 - 1920 =
    // 480 gives 240 on each side, and 1080 x 540 gives (1080 - 960) / 2 = 60. In these rows the
    // multiplier's divisor is the gap / 120 but at least 1, so 240 gives 2 and 600 gives 5. Only
    // the largest gap expects a black image.
    const Case cases[] = {
        {{1920, 1080}, "FillerLeft", {0, 0, 0, 1080}, 2.35f},
        {{1920, 1080}, "FillerBottom", {0, 0, 1920, 0}, 2.15f},
        {{1080, 540}, "FillerLeft", {0, 0, 60, 540}, 2.35f},
        {{2400, 1080}, "FillerRight", {2160, 0, 240, 1080}, 2.35f / 2},
        {{2400, 1080}, "FillerTop", {240, 1080, 1920, 0}, 2.15f},
        {{1920, 1560}, "FillerTop", {0, 1320, 1920, 240}, 2.15f / 2},
        {{1920, 2280}, "FillerBottom", {0, 0, 1920, 600}, 2.15f / 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.filler << " of " << c.screen.x << " x " << c.screen.y);
        engine().input().SetScreenSize(c.screen);
        engine::GameObject& view = Box(canvas()).Group("View").object();
        PlaceholderScaler::BuildFillers(view);
        Step();
        const auto* image = view.FindChild(c.filler)->GetComponent<ui::Image>();
        EXPECT_THAT(image->rectTransform().WorldRect(), RectNear(c.covered));
        EXPECT_NEAR(image->pixelsPerUnitMultiplier, c.multiplier, 1e-4f);
        EXPECT_EQ(image->color == engine::Color::Black(), c.black);
    }
}

TEST_F(WidgetsTest, AFixedHandleKeepsItsSizeWhileTheListGrowsAndScrolls) {
    const auto view = Box(canvas()).ScrollView<ScrollRectFixedHandle>("List");
    const ui::RectTransform& handle = *view->verticalScrollbar->handleRect;
    // The content grows from 1500 to 3000, which would shrink a proportional handle. This one
    // keeps its own height, and dragging it to the bottom still has to reach the end of the list.
    for (int rows = 1; rows <= 2; ++rows) {
        view.Content().Group("Row").Height(1500);
        Step();
        EXPECT_FLOAT_EQ(handle.size().y, handle.sizeDelta.y);
        testing_support::Drag(handle.gameObject(), Vec2{1270, 0});
        EXPECT_FLOAT_EQ(handle.size().y, handle.sizeDelta.y);
        EXPECT_NEAR(view->normalizedPosition().y, 0.0f, 1e-3f);
    }
}

TEST_F(WidgetsTest, ATalentsCardOffersPracticeOnlyForAMove) {
    SkillInfo& info = SkillInfo::Build(canvas(), {});
    info.SetupInfo("Tough", "More life.", "", "toughness");
    EXPECT_EQ(ShownText(canvas()), "Tough|More life.");
    EXPECT_FALSE(IsShown(info.commandLabel));
    // One card is filled three times, so leftovers from the previous talent would show. Practice
    // depends on the last argument: with an empty one the text +2 attack appears, but no button.
    info.SetupInfo("Whirl", "Spin.", "Swipe", "whirlAttack");
    EXPECT_EQ(ShownText(canvas()), "Whirl|Spin.|Swipe|Practice");
    info.SetupInfo("Strength", "A tree.", "+2 attack", "");
    EXPECT_EQ(ShownText(canvas()), "Strength|A tree.|+2 attack");
}

using WidgetsInGameTest = testing_support::RunningGameTest;

TEST_F(WidgetsInGameTest, PracticeNamesTheMoveBeforeTheCombatViewOpens) {
    Boot();
    std::optional<TutorialCombatPhase> next;
    SkillInfo& info =
        SkillInfo::Build(*ReferenceScene::Instance()->menuCanvas, [&](TutorialCombatPhase phase) {
            // The callback runs while the level view is still open, so the phase is known before
            // the combat view starts.
            EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level);
            next = phase;
        });
    info.SetupInfo("Quick", "Strike first.", "Swipe", "fastAttack");
    Tap(info.openTrainingButton);
    EXPECT_EQ(next, TutorialCombatPhase::treacherous);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::combat);
}

TEST_F(WidgetsInGameTest, TheLanguagePickedInTheSettingsShowsAtOnceAndAfterARestart) {
    // Looks the title up anew at each call, as the settings are opened again after the reboot.
    const auto title = [] { return engine::FindActivePath("Sheet/Title")->GetComponent<ui::Text>()->text; };
    Boot();
    OpenView(ViewIndex::settings);
    Tap("Options/Language");
    Tap("Content/Deutsch");
    EXPECT_EQ(title(), "Einstellungen");
    Reboot();
    OpenView(ViewIndex::settings);
    EXPECT_EQ(title(), "Einstellungen");
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
