/*
 * Runs the started game and switches its views through Menu::ChangeScene and MoveToOtherLevel,
 * checking the shown view, the side menu, the music, the events and callbacks, and the preferences
 * that survive a reload. A switch can be refused, carried out at once, held back until a template
 * has loaded, or turned into a reload of the map, and the tests set the tasksOn and reloadMap
 * preferences to steer between these. Position tests work on two preference-backed places: the
 * current position and a single stored one. Most tests call Boot first; those about early requests
 * stop sooner, before any view's template is loaded.
 */
#include "frame/views/menu.h"

#include <gmock/gmock.h>

#include "engine/store/file_system.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_controller.h"
#include "frame/audio/game_mixers.h"
#include "frame/files/controller.h"
#include "frame/startup/setup.h"
#include "frame/utility.h"
#include "frame/views/reference_scene.h"
#include "frame/views/save_position.h"
#include "frame/views/side_menu.h"
#include "items/item_controller.h"
#include "shared/language_settings.h"
#include "support/running_game_test.h"
#include "support/touch.h"

namespace emberlore {
namespace {

using engine::GameObject;
using engine::Prefs;
using testing::ElementsAre;
using testing_support::Tap;

// Stands in for the engine's file system, with just the writing replaced, so reads go on working
// while a write fails with IoError.
struct FullDisk final : engine::FileSystem {
    void WriteAll(const std::string&, std::string_view) override { throw engine::IoError("disk full"); }
};

class MenuTest : public testing_support::RunningGameTest {
protected:
    // Stops in the frame in which the level scene wakes, when no view's template is loaded yet.
    void BootUntilTheSceneWakes() {
        StartGame(engine());
        ASSERT_TRUE(engine().StepUntil([] { return ReferenceScene::Instance() != nullptr; }));
    }
    static SideMenu& sideMenu() { return *ReferenceScene::Instance()->sideMenu; }
    // The names of the highlighted buttons.
    static std::string Highlighted() {
        std::string names;
        for (const GameObject* highlight : sideMenu().menuHighlights) {
            if (highlight->activeSelf()) names += highlight->parent()->name();
        }
        return names;
    }
    // The failing disk has to be installed before the save is asked for. The error does not
    // surface here but at the next step that insists on the saves being written, such as a reload
    // of the map.
    void LoseASave() {
        engine::Files::Install(std::make_shared<FullDisk>());
        Controller::SaveJson("JSON/Lost", 1);
    }
};

TEST_F(MenuTest, EachViewBringsItsSideMenuHighlightAndMusic) {
    struct Case {
        ViewIndex view;
        const char* highlight;
        bool sideMenu = true;
        MusicKind music = MusicKind::idle;
    };
    // The dialog, decision and gold-request views are left for the map at once while no quest step is due
    // (tests/world).
    const Case cases[] = {
        {ViewIndex::tasks, "TasksButton"},
        {ViewIndex::quests, "QuestsButton"},
        {ViewIndex::character, "CharacterButton"},
        {ViewIndex::inventory, "InventoryButton"},
        {ViewIndex::settings, "SettingsButton"},
        {ViewIndex::combat, "", false, MusicKind::combat},
        {ViewIndex::merchant, "", true, MusicKind::merchant},
        {ViewIndex::leaderboards, "TasksButton"},
        {ViewIndex::skinShop, "", false},
        {ViewIndex::level, "LevelButton"},
    };
    Boot();
    EXPECT_EQ(ShownView(), "Level");
    EXPECT_EQ(Highlighted(), "LevelButton");
    // Without task mode the switch to the tasks view would be refused, and the first case would
    // fail.
    Prefs::SetInt("tasksOn", 1);
    std::vector<ViewIndex> events;
    const auto listening =
        Menu::ChangeSceneEvent().Connect([&](Menu&, ViewIndex view) { events.push_back(view); });

    // The second pass goes over the same views again, so it meets objects that already exist
    // instead of templates.
    for (const char* showing : {"made from its template", "shown again"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(ViewName(c.view)) + ", " + showing);
            events.clear();
            // Appending instead of assigning shows how often the callback ran: a second call would
            // give "TasksTasks", and no call leaves the text empty.
            std::string shownInCallback;
            menu().ChangeScene(c.view, [&] { shownInCallback += ShownView(); });
            EXPECT_EQ(shownInCallback, ViewName(c.view));
            EXPECT_THAT(events, ElementsAre(c.view));
            EXPECT_EQ(menu().GetOpenScene(), c.view);
            EXPECT_EQ(menu().menu->activeSelf(), c.sideMenu);
            EXPECT_EQ(Highlighted(), c.highlight);
            // The gains are read after two long frames, which gives a change of music time to
            // finish before exactly one group must be audible.
            for (int frame = 0; frame < 2; ++frame) engine().Step(1.0);
            for (MusicKind kind : {MusicKind::idle, MusicKind::combat, MusicKind::merchant})
                EXPECT_EQ(GameMixers::Instance().MusicGroup(kind).Gain() > 0.0f, kind == c.music);
        }
        // The count is the same after both passes, ten views for ten cases, so showing a view
        // again must not make a second copy of it.
        EXPECT_EQ(menu().scenes->childCount(), std::size(cases));
    }
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(MenuTest, AViewSwitchAndTheVolumesGoOnInASceneWithoutMusic) {
    Boot();
    // Destroying takes effect in the following step, so the switch below must not come before it.
    GameObject::Destroy(GameObject::FindWithTag(AudioController::kTag));
    Step();
    OpenView(ViewIndex::settings);
    Setup::SetVolume();
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::settings);
    // Both the view switch and SetVolume miss the controller, which makes two messages, and
    // neither lets that stop its work.
    EXPECT_EQ(logs_.Count(engine::LogType::Error, "No AudioController in the scene"), 2);
}

TEST_F(MenuTest, TaskModeAndAPendingReloadDecideWhatASwitchDoes) {
    enum Outcome { refused, shown, reloaded };
    struct Case {
        ViewIndex view;
        int tasksOn;
        int reloadMap;
        Outcome outcome;
    };
    Boot();
    int events = 0;
    const auto listening = Menu::ChangeSceneEvent().Connect([&](Menu&, ViewIndex) { ++events; });
    // A pending reload matters just for the map: quests with reloadMap 1 is shown and leaves the
    // flag at 1, while level with the same flag starts a reload and resets it to 0. Tasks with
    // tasksOn 0 is refused outright.
    for (const Case& c : {Case{ViewIndex::tasks, 0, 0, refused}, Case{ViewIndex::tasks, 1, 0, shown},
                          Case{ViewIndex::quests, 0, 1, shown}, Case{ViewIndex::level, 0, 0, shown},
                          Case{ViewIndex::level, 0, 1, reloaded}}) {
        SCOPED_TRACE(testing::Message() << ViewName(c.view) << " " << c.tasksOn << " " << c.reloadMap);
        // Each case starts from the settings view, opened before the case's own flags are set. A
        // reloadMap left at 1 by the case before does no harm here, since settings does not act on
        // it.
        OpenView(ViewIndex::settings);
        Prefs::SetInt("tasksOn", c.tasksOn);
        Prefs::SetInt("reloadMap", c.reloadMap);
        events = 0;
        bool calledBack = false;
        menu().ChangeScene(c.view, [&] { calledBack = true; });

        // A reload still raises the event, although the old view stays on show and the callback is
        // dropped. A refusal raises nothing.
        EXPECT_EQ(events, c.outcome == refused ? 0 : 1);
        EXPECT_EQ(ShownView(), c.outcome == shown ? ViewName(c.view) : "Settings");
        EXPECT_EQ(IsLoading(), c.outcome == reloaded);
        EXPECT_EQ(Prefs::GetInt("reloadMap"), c.outcome == reloaded ? 0 : c.reloadMap);
        FinishLoading();
        // This is checked after loading has finished so that a callback arriving late, after a
        // refusal or a reload, would be caught too.
        EXPECT_EQ(calledBack, c.outcome == shown);
    }
    EXPECT_EQ(menu().scenes->childCount(), 1u) << "a reload starts with the map alone";
}

TEST_F(MenuTest, AViewAskedForEarlyIsLoadedNextAndMadeOnce) {
    BootUntilTheSceneWakes();
    int callbacks = 0;
    // Both requests come before the template is there, so they have to share one load and one
    // view, yet each keeps its own callback.
    for (int i = 0; i < 2; ++i) menu().ChangeScene(ViewIndex::skinShop, [&] { ++callbacks; });
    EXPECT_EQ(ShownView(), "Level");
    EXPECT_EQ(callbacks, 0);

    Step(2);  // the load that was under way, then ours
    EXPECT_EQ(ShownView(), "SkinShop");
    FinishLoading();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(menu().scenes->childCount(), 2u);
}

TEST_F(MenuTest, ASlowFirstLoadDoesNotOverrideALaterSwitch) {
    BootUntilTheSceneWakes();
    // The callback fails the test if it runs at all: a request that a later switch has overtaken
    // must lose its callback along with its turn, even once its template has arrived.
    menu().ChangeScene(ViewIndex::combat, [] { FAIL() << "the combat view was overtaken"; });
    Step();
    menu().ChangeScene(ViewIndex::level);
    FinishLoading();
    EXPECT_EQ(ShownView(), "Level");
    EXPECT_TRUE(menu().menu->activeSelf());
    // Being overtaken must not spoil the combat view for good; it can still be opened afterwards.
    OpenView(ViewIndex::combat);
}

TEST_F(MenuTest, AFailingCallbackDoesNotStopTheOtherViewsFromLoading) {
    BootUntilTheSceneWakes();
    // The exception leaves the callback while templates are still being loaded. It must end up in
    // the log once, and the loading has to carry on, which opening the skin shop then proves.
    menu().ChangeScene(ViewIndex::quests, [] { throw std::runtime_error("no quest"); });
    FinishLoading();
    OpenView(ViewIndex::skinShop);
    EXPECT_EQ(logs_.Count(engine::LogType::Exception, "no quest"), 1);
}

TEST_F(MenuTest, AViewMayAskForAnotherAsItIsShown) {
    struct Opener final : engine::Component {
        void OnEnable() override { open(); }
        std::function<void()> open;
    };
    Boot();
    // The map has to be hidden when Opener is added to it. On an active object OnEnable would run
    // straight away, with open still empty, and calling an empty std::function throws.
    OpenView(ViewIndex::merchant);
    std::vector<std::string> callbacks;
    menu().scenes->FindChild("Level")->AddComponent<Opener>()->open = [&] {
        menu().ChangeScene(ViewIndex::skinShop, [&] { callbacks.push_back("skin shop"); });
    };
    menu().ChangeScene(ViewIndex::level, [&] { callbacks.push_back("map"); });
    // The inner switch runs to its end inside the outer one, so its callback comes first. The
    // outer callback still runs, although the skin shop and not the map is on show by then.
    EXPECT_THAT(callbacks, ElementsAre("skin shop", "map"));
    EXPECT_EQ(ShownView(), "SkinShop");
    EXPECT_FALSE(menu().menu->activeSelf());
}

TEST_F(MenuTest, AChangeOfLanguageReloadsTheMapOnlyOnceTheSavesAreWritten) {
    Boot();
    OpenView(ViewIndex::settings);
    LanguageSettings::Select("fr");
    LoseASave();
    EXPECT_THROW(menu().ChangeScene(ViewIndex::level), engine::IoError);
    EXPECT_FALSE(IsLoading());
    // The flag must outlive the failed attempt; otherwise the next switch to the map would show it
    // in the old language without reloading.
    EXPECT_EQ(Prefs::GetInt("reloadMap"), 1);
    EXPECT_EQ(ShownView(), "Settings");
}

// --- the side menu -------------------------------------------------------------------------------------

TEST_F(MenuTest, TheSecondButtonOpensTheTasksInTaskModeAndElseTheLeaderboards) {
    Boot();
    Tap("SideMenu/TasksButton");
    EXPECT_EQ(ShownView(), "Leaderboards");
    Prefs::SetInt("tasksOn", 1);
    Tap("SideMenu/TasksButton");
    EXPECT_EQ(ShownView(), "Tasks");
}

TEST_F(MenuTest, TheBadgesCountSkillPointsAndNewItemsAlsoWhileTheMenuIsHidden) {
    // Activity is asked of the whole hierarchy, so a badge also reads "hidden" when it is itself
    // switched on but the menu around it is not.
    const auto badge = [](GameObject* object) {
        return object->activeInHierarchy() ? object->GetComponentInChildren<engine::ui::Text>()->text
                                           : "hidden";
    };
    Prefs::SetInt("playerSkillpoints", 3);
    Boot();
    EXPECT_EQ(badge(sideMenu().newSkillpointDisplay), "3");
    EXPECT_EQ(badge(sideMenu().newItemDisplay), "hidden");

    // Combat hides the side menu, so the items and the skill points below change while the badges
    // can't be seen. Coming back to the map must show the new state: 0 points hide one badge, two
    // items give "2" on the other.
    OpenView(ViewIndex::combat);
    ItemController& items = *Utility::GetGameControllerComponent<ItemController>();
    for (int i = 0; i < 2; ++i)
        items.AddItem(std::make_shared<Item>(1, 1, "Keule", Translations<>{}, "club", ItemType::weapon));
    Prefs::SetInt("playerSkillpoints", 0);
    SideMenu::SkillpointsChanged().Raise();
    OpenView(ViewIndex::level);
    EXPECT_EQ(badge(sideMenu().newSkillpointDisplay), "hidden");
    EXPECT_EQ(badge(sideMenu().newItemDisplay), "2");
}

// --- moves between areas -------------------------------------------------------------------------------

constexpr SavePosition kInForest{.x = 4.8f, .y = -2.4f, .level = 2, .savePoint = 17, .checkPoint = 1};
constexpr SavePosition kInHell{.x = 12.0f, .y = -6.0f, .level = 9, .savePoint = 40, .checkPoint = 8};

// Where the preferences put a hero who has just left `from` for the signpost of an area.
constexpr SavePosition Arrival(SavePosition from, int area) {
    // The coordinates are carried over unchanged, the area just left becomes the check point, and
    // save point -1 marks that no save point has been reached. Leaving kInForest for area 3 gives
    // x 4.8, y -2.4, level 3, savePoint -1, checkPoint 2.
    return {.x = from.x, .y = from.y, .level = area, .savePoint = -1, .checkPoint = from.level};
}

TEST_F(MenuTest, AreaMoves) {
    struct Case {
        const char* name;
        SavePosition from;
        std::optional<SavePosition> stored;
        int target;
        SavePosition to;
        std::optional<SavePosition> storedAfter = {};
    };
    // Area 9 is hell, and crossing its border swaps the current place with the stored one.
    // Entering from the forest stores kInForest and returns to kInHell if that was stored, or else
    // arrives fresh. Leaving ignores the target, 8 here, and goes to the stored place; if nothing
    // is stored, or the stored place is itself in hell, the hero arrives in area 0. Moves that
    // don't cross the border leave the stored place alone.
    const Case cases[] = {
        {"onwards", kInForest, {}, 3, Arrival(kInForest, 3)},
        {"back, keeping the place in hell", kInForest, kInHell, 1, Arrival(kInForest, 1), kInHell},
        {"to the same area", kInForest, {}, 2, kInForest},
        {"to an area without a map", kInForest, {}, 10, kInForest},
        {"to a negative area", kInForest, {}, -1, kInForest},
        {"into hell for the first time", kInForest, {}, 9, Arrival(kInForest, 9), kInForest},
        {"into hell again", kInForest, kInHell, 9, kInHell, kInForest},
        {"out of hell, whatever the signpost says", kInHell, kInForest, 8, kInForest, kInHell},
        {"out of hell with no way back", kInHell, {}, 8, Arrival(kInHell, 0), kInHell},
        {"out of hell with a way back into it", kInHell, kInHell, 8, Arrival(kInHell, 0), kInHell},
        {"into hell from within", kInHell, kInForest, 9, kInHell, kInForest},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavePosition::SetPosition(c.from);
        // The flag starts at 1 so that a reset shows. It must drop to 0 for an arrival at a
        // signpost, where savePoint is -1, and stay 1 when the hero stays or returns to a stored
        // place with a save point.
        Prefs::SetInt("positionFree", 1);
        // Cases leave a stored place behind, so it is cleared before the next one puts in its own
        // or none.
        Prefs::DeleteKey("savedPosition");
        if (c.stored) SavePosition::Save(*c.stored);

        menu().MoveToOtherLevel(c.target);
        EXPECT_EQ(SavePosition::GetPosition(), c.to);
        EXPECT_EQ(SavePosition::Load(), c.storedAfter);
        EXPECT_EQ(Prefs::GetInt("positionFree"), c.to.savePoint == -1 ? 0 : 1);
        EXPECT_EQ(Prefs::GetInt("reloadMap"), 0);
        // A move that changes nothing must not cost a load, so loading is expected exactly when
        // the position differs.
        EXPECT_EQ(IsLoading(), c.to != c.from);
        FinishLoading();
    }
}

TEST_F(MenuTest, TheHeroStaysInHellWithHisWayBackWhenTheSavesCannotBeWritten) {
    Boot();
    SavePosition::SetPosition(kInHell);
    SavePosition::Save(kInForest);
    LoseASave();
    // The saves must be written before either place is touched. If the swap came first, the
    // failure would leave the hero outside hell, or with his way back replaced.
    EXPECT_THROW(menu().MoveToOtherLevel(8), engine::IoError);
    EXPECT_EQ(SavePosition::GetPosition(), kInHell);
    EXPECT_EQ(SavePosition::Load(), kInForest);
}

using SavePositionTest = testing_support::EngineTest;

TEST_F(SavePositionTest, KeepsItsStoredFormAndRefusesWhatIsNoPosition) {
    // The fractions 1.5 and -2.25 are exact in binary, so the stored text can be compared
    // literally.
    SavePosition::Save({.x = 1.5f, .y = -2.25f, .level = 3, .savePoint = -1, .checkPoint = 2});
    EXPECT_EQ(Prefs::GetString("savedPosition"),
              R"({"x":1.5,"y":-2.25,"level":3,"savePoint":-1,"checkPoint":2})");
    // The refused texts are empty, null, cut short, of the wrong shape, of the wrong member type,
    // or well formed with an area outside the known range. Each must give no position instead of
    // throwing or yielding a half-filled one.
    for (const char* text : {"", "null", "{\"x\":1", "[]", R"({"x":"far"})", R"({"level":10})"}) {
        Prefs::SetString("savedPosition", text);
        EXPECT_EQ(SavePosition::Load(), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace emberlore
