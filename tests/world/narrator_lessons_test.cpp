/*
 * Drives the narrator's lessons on small maps, from the choice of the due lesson to what each one
 * leaves behind. A test boots a plan, clears the finished flags of the lessons it wants, and then
 * lets CheckTutorials choose one or starts its phases directly. From there the helpers of the
 * shared fixture tap the pointer or the box, with the phases' Index as the measure of progress.
 * Lesson flags, preferences and quests are shared game state, so they are set after the boot and
 * before the lesson opens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/device.h"
#include "engine/render/screenshot.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "hero/difficulty.h"
#include "hero/difficulty_views.h"
#include "items/item_controller.h"
#include "services/online/app_rating_manager.h"
#include "support/named_case.h"
#include "support/touch.h"
#include "world/camera_drag.h"
#include "world/hexagon_game.h"
#include "world/hexagon_markers.h"
#include "world/map_controller.h"
#include "world/map_fixture.h"
#include "world/player_controller.h"
#include "world/quest_controller.h"
#include "world/quests/quest.h"
#include "world/rest_panel.h"
#include "world/tutorial/app_rating_phases.h"
#include "world/tutorial/difficulty_phases.h"
#include "world/tutorial/tutorial_character_phases.h"
#include "world/tutorial/tutorial_enemy_phases.h"
#include "world/tutorial/tutorial_intro.h"
#include "world/tutorial/tutorial_inventory_phases.h"
#include "world/tutorial/tutorial_movement_phases.h"
#include "world/tutorial/tutorial_progress.h"
#include "world/tutorial/tutorial_rest_phases.h"
#include "world/tutorial/tutorial_start_phases.h"
#include "world/tutorial/tutorial_to_elder_phases.h"

namespace emberlore {
namespace {

using engine::GameObject;
using testing_support::Tap;

// The rat stands up-right of the hero, where the first fight is marked.
const std::vector<std::string> kRatUpRight = {
    "..",
    " r.",
    "@.",
    " ..",
};

// The narrator's lessons in the order they are tried.
constexpr TutorialType kLessonOrder[] = {
    TutorialType::start,   TutorialType::inventory, TutorialType::enemy,
    TutorialType::toElder, TutorialType::movement,  TutorialType::talent,
    TutorialType::rest,    TutorialType::rating,    TutorialType::difficulty};

bool Overlap(engine::Rect a, engine::Rect b) {
    return !a.Intersection(b).IsEmpty();
}

// A path of child names; a trailing "/*" is the first shown child of what comes before it.
GameObject* FindControl(const std::string& path) {
    if (!path.ends_with("/*")) return Utility::FindRecursive(path);
    const GameObject* list = Utility::FindRecursive(path.substr(0, path.size() - 2));
    if (!list) return nullptr;
    for (const auto& child : list->children()) {
        // Tested in the hierarchy, so a child that is active itself but lies under a hidden parent
        // does not count as shown.
        if (child->activeInHierarchy()) return child.get();
    }
    return nullptr;
}

// World rectangles, so that a control, the pointer and the box can be compared although they hang
// under different parents.
engine::Rect RectOf(GameObject& object) {
    return engine::ui::RectTransform::Of(object).WorldRect();
}

ItemController& Items() {
    return *Utility::GetGameControllerComponent<ItemController>();
}
// Puts the quest straight into the list, without the hero walking anywhere. The id is the one the
// way-to-the-elder lesson knows, and the flag decides whether that lesson is due (finished) or
// still has to wait (running).
void TakeSwordQuest(bool finished) {
    auto quest = std::make_shared<Quest>();
    quest->id = TutorialToElderPhases::myFirstSwordQuestId;
    quest->finished = finished;
    QuestController::Get()->questList.push_back(quest);
}
// The level is changed on a local object, so without Save the lesson would not see it.
void UnlockDifficulty() {
    Difficulty difficulty = Difficulty::GetDifficulty();
    difficulty.SetUnlockLevel(1);
    difficulty.Save();
}

class NarratorLessonsTest : public testing_support::MapTest {
protected:
    static TutorialIntro* Narrator() { return TutorialIntro::openedInstance(); }
    // Gives empty both when no narrator is open and when he has no phases, so callers may compare
    // the result without checking for him first.
    static TutorialType OpenKind() {
        const TutorialIntro* narrator = Narrator();
        return narrator && narrator->Phases() ? narrator->Phases()->GetTutorialType() : TutorialType::empty;
    }
    // Needs an open narrator, as does Text: neither checks for null, so loops test Narrator()
    // first.
    static int StepsBegun() { return Narrator()->Phases()->Index; }
    static std::string Text() { return Narrator()->textBox->text; }
    static bool Pointing() { return Narrator() && Narrator()->clickTarget->activeSelf(); }

    // Every lesson finished but these.
    static void Unfinish(std::initializer_list<TutorialType> kinds) {
        // Clears the named flags and touches no others; the rest keep the state the boot left them
        // in, which is why this comes after BootOn.
        for (const TutorialType kind : kinds) TutorialProgress::SetFinished(kind, false);
    }

    // Starts the given phases without asking CheckTutorials, so a lesson can be opened here even
    // when its condition is not met.
    void Open(std::unique_ptr<TutorialPhases> phases) {
        TutorialIntro::StartTutorial(std::move(phases));
        WaitForText();
    }
    // Runs until the narrator's preparation is done and his pointer, if any, has settled.
    void WaitForText() {
        // A narrator who has gone counts as ready too, or the tap that closes the last step would
        // use up the whole limit of 300.
        engine().StepUntil([] { return !Narrator() || !Narrator()->IsPreparing(); }, 300);
        Step(3);
    }
    // Taps what advances the narrator now: his pointer when it is shown, else his box.
    void Advance() {
        // Read again at every call, because a tap may have closed the narrator or put another
        // lesson in his place.
        TutorialIntro* narrator = Narrator();
        ASSERT_NE(narrator, nullptr);
        if (Pointing())
            Tap(*narrator->clickTarget);
        else
            Tap(*narrator->box);
        WaitForText();
    }
    // Taps until the given number of steps has begun. With Index at 1, AdvanceTo(3) needs two
    // taps; with Index already at 3 it does nothing. It also stops quietly when the narrator
    // closes early, so what follows has to notice that itself.
    void AdvanceTo(int stepsBegun) {
        while (Narrator() && StepsBegun() < stepsBegun) {
            const int before = StepsBegun();
            Advance();
            // A tap that leaves the index unchanged would make this loop endless. FAIL returns
            // from this helper alone; the calling test runs on with the failure recorded.
            if (Narrator() && StepsBegun() == before) FAIL() << "the narrator stays at step " << before;
        }
    }
    void AdvanceToEnd() {
        // The limit of 20 taps turns a lesson that never closes into a failure instead of a hang.
        // A lesson that opens right after this one would be tapped through as well.
        for (int taps = 0; Narrator() && taps < 20; ++taps) Advance();
        ASSERT_EQ(Narrator(), nullptr) << "the narrator does not finish";
    }
    void SkipLesson() {
        Tap(*Narrator()->skipButton);
        Step(3);
    }

    engine::GameObject* CombatCell() { return menu().combatHexagon.get(); }
};

// --- which lesson is due ---

struct DueCase {
    std::string name;
    TutorialType kind;  // the lesson that opens; empty when none does
    // Makes it due, or not, with every earlier lesson finished and the later ones not.
    std::function<void()> prepare;
};

class NarratorDueTest : public NarratorLessonsTest, public testing::WithParamInterface<DueCase> {};

// Sets up the flags so that the lesson of the row is the first unfinished one, lets the row make
// its condition true, and checks both the answer of CheckTutorials and the kind that opened.
TEST_P(NarratorDueTest, TheFirstDueLessonOpens) {
    BootOn(kRatUpRight);
    const DueCase& due = GetParam();
    for (const TutorialType kind : kLessonOrder) TutorialProgress::SetFinished(kind, true);
    // Turns true at the row's lesson and stays so. For the enemy row, start and inventory stay
    // finished while enemy and all that follow are cleared, which proves that the earliest due
    // lesson wins. For an empty row it never turns true, and all stay finished.
    bool later = false;
    for (const TutorialType kind : kLessonOrder) {
        later = later || kind == due.kind;
        if (later) TutorialProgress::SetFinished(kind, false);
    }
    // Runs after the flags are set, because the rows that expect no lesson write flags of their
    // own.
    due.prepare();

    EXPECT_EQ(TutorialIntro::CheckTutorials(), due.kind != TutorialType::empty);
    EXPECT_EQ(OpenKind(), due.kind);
}

const auto kNothing = [] {};

INSTANTIATE_TEST_SUITE_P(
    Rows, NarratorDueTest,
    testing::Values(
        DueCase{"StartOnAFreshGame", TutorialType::start, kNothing},
        DueCase{"InventoryWithAnItemNotWorn", TutorialType::inventory,
                [] { Items().AddItem(Items().CreateItem(0, 1, ItemType::weapon)); }},
        DueCase{"EnemyOnceTheInventoryIsDone", TutorialType::enemy, kNothing},
        DueCase{"ToElderWithTheSwordQuestDone", TutorialType::toElder, [] { TakeSwordQuest(true); }},
        DueCase{"MovementBeyondTheFirstArea", TutorialType::movement, [] { prefs::kActualLevel.Set(1); }},
        DueCase{"TalentWithAFreePoint", TutorialType::talent, [] { prefs::kPlayerSkillpoints.Set(1); }},
        DueCase{"RestBelowHalfLife", TutorialType::rest, [] { prefs::kPlayerLife.Set(0.4f); }},
        DueCase{"RatingAtTheLevel", TutorialType::rating, [] { prefs::kPlayerLevel.Set(8); }},
        DueCase{"DifficultyOnceOneIsUnlocked", TutorialType::difficulty, UnlockDifficulty},
        // Not due: with the inventory lesson waiting for an item, the enemy's waits as well.
        DueCase{"NoneWithoutAnItemNotWorn", TutorialType::empty,
                [] {
                    // Both are left open, and no item is added: the inventory lesson has nothing
                    // to show, and the enemy lesson must not jump ahead of it.
                    TutorialProgress::SetFinished(TutorialType::inventory, false);
                    TutorialProgress::SetFinished(TutorialType::enemy, false);
                    TutorialProgress::SetFinished(TutorialType::start, true);
                }},
        DueCase{"NoneWhileTheSwordQuestRuns", TutorialType::empty,
                [] {
                    // Everything else is finished, so an opened lesson could only be the one under
                    // test. The same holds for the two rows below.
                    for (const TutorialType kind : kLessonOrder) TutorialProgress::SetFinished(kind, true);
                    TutorialProgress::SetFinished(TutorialType::toElder, false);
                    TakeSwordQuest(false);
                }},
        DueCase{"NoneBelowTheRatingLevel", TutorialType::empty,
                [] {
                    for (const TutorialType kind : kLessonOrder) TutorialProgress::SetFinished(kind, true);
                    TutorialProgress::SetFinished(TutorialType::rating, false);
                    // One below the 8 of the row that expects the rating lesson, so the two rows
                    // together fix the exact threshold.
                    prefs::kPlayerLevel.Set(7);
                }},
        DueCase{"NoneWithNoDifficultyUnlocked", TutorialType::empty,
                [] {
                    for (const TutorialType kind : kLessonOrder) TutorialProgress::SetFinished(kind, true);
                    TutorialProgress::SetFinished(TutorialType::difficulty, false);
                }}),
    testing_support::CaseName);

// --- the lessons ---

TEST_F(NarratorLessonsTest, TheInventoryLessonSwapsTheWornItemForTheFirstOfTheListAndEndsOnTheMap) {
    BootOn(kRatUpRight);
    ItemController& items = Items();
    // One weapon is worn and a second, different one lies in the list, so the lesson has something
    // to take off and something to put on.
    const ItemPtr worn = items.CreateItem(0, 1, ItemType::weapon);
    items.AddItem(worn);
    items.EquipItem(worn, ItemType::weapon);
    items.AddItem(items.CreateItem(1, 1, ItemType::weapon));
    HexagonGame& offering = CellAt(0, 1);
    // The quest gives this cell a marker, whose removal and return show what the narrator does to
    // the map's markers.
    auto quest = std::make_shared<Quest>();
    quest->id = 9001;
    offering.AddQuest(quest);
    ASSERT_NE(offering.questMarker(), nullptr);
    Unfinish({TutorialType::inventory});
    ASSERT_TRUE(TutorialIntro::CheckTutorials());
    WaitForText();
    EXPECT_EQ(offering.questMarker(), nullptr) << "the markers make way for the narrator";

    AdvanceTo(3);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::inventory);
    EXPECT_EQ(items.inventory.GetEquippedItem(ItemType::weapon), nullptr) << "the worn sword comes off";
    // Read after the worn sword has come off, since that may change which item is first. The
    // lesson is held to the item at index 0, whichever of the two it is.
    const ItemPtr first = items.inventory.GetItemByIndex(0, ItemType::weapon);
    ASSERT_NE(first, nullptr);
    AdvanceTo(4);
    EXPECT_EQ(items.inventory.GetEquippedItem(ItemType::weapon), first);
    AdvanceToEnd();

    EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::inventory));
    Step(10);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level);
    EXPECT_NE(offering.questMarker(), nullptr) << "and are back at the end";
    EXPECT_EQ(LoggedErrors(), "");
}

// Follows the lesson to its marked cell, then tries two taps that must not end it before the one
// that does. The fight may not come from the tap itself, only from the hero's arrival on the cell.
TEST_F(NarratorLessonsTest, TheEnemyLessonEndsOnlyOnTheMarkedRatAndLeavesTheFightToTheArrival) {
    BootOn(kRatUpRight);
    Unfinish({TutorialType::enemy});
    ASSERT_TRUE(TutorialIntro::CheckTutorials());
    WaitForText();
    AdvanceTo(3);
    HexagonGame& rat = CellAt(1, 0);
    // While this is true the step waits for its own event, and a tap on the box does not move it
    // on.
    ASSERT_TRUE(Narrator()->Phases()->IsHandleNext);
    ASSERT_NE(rat.questMarker(), nullptr);
    EXPECT_TRUE(rat.questMarker()->gameObject().activeSelf()) << "the rat is marked";

    Tap(Narrator()->box);
    // An empty cell below the hero: a real walk that neither closes the lesson nor starts a fight.
    TapAndWalk(CellAt(3, 0));
    ASSERT_NE(Narrator(), nullptr) << "neither the box nor another cell ends it";
    EXPECT_EQ(CombatCell(), nullptr);

    Tap(rat.gameObject());
    EXPECT_EQ(Narrator(), nullptr);
    EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::enemy));
    // Gives the hero time to reach the rat. The narrator was already gone right after the tap, so
    // the fight is free to begin.
    StepSeconds(1.5);
    EXPECT_EQ(CombatCell(), &rat.gameObject());
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::combat);
}

struct TargetCase {
    std::string name;
    std::vector<std::string> plan;
    int row = -1;  // of the marked cell; -1 for none
    int column = -1;
};

class EnemyTargetTest : public NarratorLessonsTest, public testing::WithParamInterface<TargetCase> {};

TEST_P(EnemyTargetTest, TheMarkedCellHoldsAnEnemyBesideTheHero) {
    const TargetCase& target = GetParam();
    BootOn(target.plan);
    Unfinish({TutorialType::enemy});
    Open(std::make_unique<TutorialEnemyPhases>());
    AdvanceTo(3);
    // The cast holds because Open was given these very phases two lines up.
    auto* lesson = static_cast<TutorialEnemyPhases*>(Narrator()->Phases());
    // Without a target the last step must not wait for a tap on an enemy, or the player could
    // never leave the lesson. So the box has to close it.
    if (target.row < 0) {
        EXPECT_EQ(lesson->Target(), nullptr);
        EXPECT_FALSE(lesson->IsHandleNext) << "with no enemy beside him, the box ends it";
        Advance();
        EXPECT_EQ(Narrator(), nullptr);
        return;
    }
    EXPECT_EQ(lesson->Target(), &CellAt(target.row, target.column));
    EXPECT_TRUE(lesson->IsHandleNext);
}

// The hero stands in row 2 in each plan. The rat is up-right of him in row 1, then below him in
// row 3, where it must serve as the fallback, and last in row 6, too far away to be a neighbour.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyTargetTest,
    testing::Values(TargetCase{"UpRight", kRatUpRight, 1, 0},
                    TargetCase{"AnotherNeighbourWithoutOneUpRight", {"..", " ..", "@.", " r."}, 3, 0},
                    TargetCase{"NoneWithoutAnEnemyBeside", {"..", " ..", "@.", " ..", "..", " ..", "r."}}),
    testing_support::CaseName);

TEST_F(NarratorLessonsTest, AfterTheElderWithAFreePointTheTalentLessonFollowsAndWorksTheCharacterView) {
    BootOn(kRatUpRight);
    Unfinish({TutorialType::toElder, TutorialType::talent});
    TakeSwordQuest(true);
    // The free point makes the talent lesson due, so it can follow as soon as the elder's is over.
    prefs::kPlayerSkillpoints.Set(1);
    ASSERT_TRUE(TutorialIntro::CheckTutorials());
    ASSERT_EQ(OpenKind(), TutorialType::toElder);
    WaitForText();
    // Three taps take the elder's lesson to its end, and the third already brings in the next one.
    // AdvanceToEnd would not do here, as it would go on tapping through the talent lesson.
    for (int i = 0; i < 3; ++i) Advance();
    EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::toElder));
    ASSERT_EQ(OpenKind(), TutorialType::talent) << "no return to the map in between";

    const auto character = [] { return Utility::FindRecursive("Scenes/Character/Canvas/MainPanel"); };
    // A tab counts as being in front when its Content is active; the tab object itself says
    // nothing about that.
    const auto front = [&](const char* tab) {
        return character()->FindChild(tab)->FindChild("Content")->activeSelf();
    };
    // A closed box can stay among the children until its destruction is carried out, so the last
    // child counts only while it is not being destroyed.
    const auto infoShown = [] {
        const GameObject* panels = Utility::FindRecursive("Scenes/Character/Canvas/InfoPanels");
        return panels && !panels->children().empty() && !panels->children().back()->IsDestroying();
    };
    AdvanceTo(3);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::character);
    EXPECT_TRUE(front(TutorialCharacterPhases::kAttributeTab));
    AdvanceTo(5);
    EXPECT_TRUE(front(TutorialCharacterPhases::kSkillsTab));
    EXPECT_FALSE(front(TutorialCharacterPhases::kAttributeTab));
    // The steps come in turns from here: step 7 has the tree's info open, step 8 has it closed,
    // and step 9 has the talent's info open, which is still open when the end has to clear it
    // away.
    AdvanceTo(7);
    EXPECT_TRUE(infoShown()) << "the tree's info";
    AdvanceTo(8);
    EXPECT_FALSE(infoShown());
    AdvanceTo(9);
    EXPECT_TRUE(infoShown()) << "the talent's info";
    AdvanceToEnd();
    Step(2);
    EXPECT_FALSE(infoShown()) << "the end closes the open box";
    EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::talent));
}

TEST_F(NarratorLessonsTest, TheMovementLessonOpensTheOverviewAndClosesItAtTheEndOrOnASkip) {
    // Both ways out must undo the same two things, the open overview and the flag that lets drags
    // pass over the controls. Restart gives the second round a game untouched by the first.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "to the end");
        BootOn(kRatUpRight);
        Unfinish({TutorialType::movement});
        Open(std::make_unique<TutorialMovementPhases>());
        AdvanceTo(3);
        EXPECT_TRUE(MapController::isMapOpen());
        EXPECT_TRUE(CameraDrag::ignoreUI());
        if (skip)
            SkipLesson();
        else
            AdvanceToEnd();
        EXPECT_EQ(Narrator(), nullptr);
        EXPECT_FALSE(MapController::isMapOpen());
        EXPECT_FALSE(CameraDrag::ignoreUI());
        EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::movement));
        Restart();
    }
}

// The flag is read through the class and not through an object of the scene, so a reload does not
// clear it just by replacing the scene. The lesson is cut off here without reaching its end or a
// skip.
TEST_F(NarratorLessonsTest, AReloadInTheMiddleOfTheOverviewLeavesDragsStoppedByTheControls) {
    BootOn(kRatUpRight);
    Unfinish({TutorialType::movement});
    Open(std::make_unique<TutorialMovementPhases>());
    AdvanceTo(3);
    ASSERT_TRUE(CameraDrag::ignoreUI());
    menu().ReloadScene();
    FinishLoading();
    Step(3);
    EXPECT_FALSE(CameraDrag::ignoreUI());
    EXPECT_FALSE(TutorialProgress::IsFinished(TutorialType::movement)) << "it comes again";
}

// The three ways in which the rest lesson can stop after its potion has been drunk.
enum class RestEnd { toTheEnd, skipped, reloaded };

class RestLessonTest : public NarratorLessonsTest, public testing::WithParamInterface<RestEnd> {};

// Follows the count of potions through the lesson: 2 at the start, 3 once one is handed out, 2
// again after the drink. It must still be 2 whichever way the lesson stops.
TEST_P(RestLessonTest, ThePotionHandedOutIsNeverKept) {
    BootOn(kRatUpRight);
    // Below half life, which is what makes the rest lesson due.
    prefs::kPlayerLife.Set(0.4f);
    prefs::kPlayerPots.Set(2);
    Unfinish({TutorialType::rest});
    ASSERT_TRUE(TutorialIntro::CheckTutorials());
    ASSERT_EQ(OpenKind(), TutorialType::rest);
    WaitForText();
    AdvanceTo(2);
    EXPECT_EQ(prefs::kPlayerPots.Get(), 3) << "one potion handed out";
    AdvanceTo(3);
    EXPECT_EQ(prefs::kPlayerPots.Get(), 2) << "and drunk";
    EXPECT_FLOAT_EQ(prefs::kPlayerLife.Get(), TutorialRestPhases::kLifeAfterPotion);
    // Looks the panel up at each call and gives false when there is none, so it can be asked
    // before and after the scene changes.
    const auto resting = [] {
        const GameObject* rest = GameObject::Find("RestPanel");
        return rest && rest->GetComponent<RestPanel>()->isActive;
    };

    switch (GetParam()) {
        case RestEnd::toTheEnd:
            AdvanceToEnd();
            EXPECT_TRUE(resting());
            break;
        case RestEnd::skipped:
            SkipLesson();
            EXPECT_TRUE(resting()) << "a skip begins the rest as well";
            break;
        // A reload is no end: the flag stays unfinished, as the last check expects, and no rest is
        // asked for.
        case RestEnd::reloaded:
            menu().ReloadScene();
            FinishLoading();
            Step(3);
            break;
    }
    EXPECT_EQ(prefs::kPlayerPots.Get(), 2);
    EXPECT_EQ(TutorialProgress::IsFinished(TutorialType::rest), GetParam() != RestEnd::reloaded);
}

INSTANTIATE_TEST_SUITE_P(Ends, RestLessonTest,
                         testing::Values(RestEnd::toTheEnd, RestEnd::skipped, RestEnd::reloaded));

// The level has to appear in the text in place of its "{0}", and the request for a review has to
// be made once, both after the last step and after a skip.
TEST_F(NarratorLessonsTest, TheRatingLessonNamesTheLevelAndAsksForTheReviewHoweverItEnds) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "to the end");
        BootOn(kRatUpRight);
        prefs::kPlayerLevel.Set(8);
        Unfinish({TutorialType::rating});
        ASSERT_TRUE(TutorialIntro::CheckTutorials());
        WaitForText();
        EXPECT_NE(Text().find('8'), std::string::npos) << Text();
        EXPECT_EQ(Text().find("{0}"), std::string::npos) << Text();
        // Counts the requests that were recorded as true. The test compares with the count from
        // before, so entries left by the first round cannot disturb the second.
        const auto forced = [] { return std::ranges::count(AppRatingManager::Requests(), true); };
        const auto before = forced();
        if (skip)
            SkipLesson();
        else
            AdvanceToEnd();
        EXPECT_EQ(forced(), before + 1);
        EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::rating));
        Restart();
    }
}

TEST_F(NarratorLessonsTest, TheDifficultyAnnouncementOpensDuringTheLessonAndShowsAfterIt) {
    BootOn(kRatUpRight);
    Difficulty difficulty = Difficulty::GetDifficulty();
    difficulty.SetUnlockLevel(1);
    // Marks the announcement as still to be shown, so TryInitialize has something to announce.
    // With the lesson unfinished, that call opens the narrator instead.
    difficulty.SetShowUnlock(true);
    difficulty.Save();
    Unfinish({TutorialType::difficulty});
    // The announcement of the new level leaves it to the narrator while his lesson is due.
    UnlockDifficultyPanel::TryInitialize();
    WaitForText();
    ASSERT_EQ(OpenKind(), TutorialType::difficulty);
    // The search has to include inactive objects, because from step 6 to the end of the lesson the
    // announcement exists but is hidden.
    const auto announcement = [] { return GameObject::FindIncludingInactive("UnlockDifficultyPanel"); };
    AdvanceTo(5);
    EXPECT_EQ(announcement(), nullptr);
    AdvanceTo(6);
    ASSERT_NE(announcement(), nullptr);
    EXPECT_FALSE(announcement()->activeInHierarchy()) << "it waits behind the narrator";
    // The mark is already cleared while the announcement still waits, so being shown later does
    // not depend on it.
    EXPECT_FALSE(Difficulty::GetDifficulty().ShowUnlock());
    AdvanceToEnd();
    Step(3);
    ASSERT_NE(announcement(), nullptr);
    EXPECT_TRUE(announcement()->activeInHierarchy());
    EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::difficulty));
}

// --- while the narrator speaks ---

struct LessonCase {
    std::string name;
    // A function and not a finished object: test parameters must be copyable, which a unique_ptr
    // is not, and StartTutorial takes the phases over, so each run needs its own.
    std::function<std::unique_ptr<TutorialPhases>()> make;
};

// Builds a row from the type of the phases alone, which must have a default constructor.
template <class Phases>
LessonCase Lesson(std::string name) {
    return {std::move(name), [] { return std::make_unique<Phases>(); }};
}

class OpenLessonTest : public NarratorLessonsTest, public testing::WithParamInterface<LessonCase> {};

// Opens each lesson at its first step, where combat is not allowed, and sends the hero towards the
// rat. Neither the combat cell nor the combat view may appear, even after a further second.
TEST_P(OpenLessonTest, ATapOnAnEnemyStartsNoFight) {
    BootOn(kRatUpRight);
    Open(GetParam().make());
    ASSERT_NE(Narrator(), nullptr);
    ASSERT_FALSE(TutorialIntro::IsAllowingCombat());
    TapAndWalk(CellAt(1, 0));
    StepSeconds(1.0);
    EXPECT_EQ(CombatCell(), nullptr);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, OpenLessonTest,
    testing::Values(Lesson<TutorialStartPhases>("Start"), Lesson<TutorialInventoryPhases>("Inventory"),
                    Lesson<TutorialEnemyPhases>("Enemy"), Lesson<TutorialToElderPhases>("ToElder"),
                    Lesson<TutorialMovementPhases>("Movement"), Lesson<TutorialCharacterPhases>("Talent"),
                    Lesson<TutorialRestPhases>("Rest"), Lesson<AppRatingPhases>("Rating"),
                    Lesson<DifficultyPhases>("Difficulty")),
    testing_support::CaseName);

// --- the pointer ---

struct PointerCase {
    std::string name;
    std::function<void()> prepare;
    std::function<std::unique_ptr<TutorialPhases>()> make;
    // A control that is pointed at twice is listed twice, and one that is pointed at unexpectedly
    // fails the test.
    std::vector<std::string> controls;  // pointed at, in order
};

class PointerTest : public NarratorLessonsTest, public testing::WithParamInterface<PointerCase> {};

// Taps through a whole lesson and compares every pointer that shows up with the next entry of the
// row. Steps without a pointer are advanced by the box and use up no entry.
TEST_P(PointerTest, EachPointerLiesOnItsShownControlClearOfTheBoxAndItsTapAdvances) {
    const PointerCase& lesson = GetParam();
    BootOn(kRatUpRight);
    lesson.prepare();
    Open(lesson.make());
    // Index of the next expected control. It moves on only when a pointer was seen, so at the end
    // it is also the number of pointers.
    size_t pointed = 0;
    for (int taps = 0; Narrator() && taps < 20; ++taps) {
        if (Pointing()) {
            // Checked before the list is indexed, since a pointer too many would read past its
            // end.
            ASSERT_LT(pointed, lesson.controls.size()) << "an unexpected pointer at step " << StepsBegun();
            SCOPED_TRACE(lesson.controls[pointed]);
            GameObject* control = FindControl(lesson.controls[pointed]);
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(control->activeInHierarchy());
            const engine::Rect shown = RectOf(*control);
            const engine::Rect target = RectOf(*Narrator()->clickTarget);
            // The pointer must match its control in place and size to within one unit, so a
            // pointer that has not settled or has the wrong parent's scale is noticed.
            EXPECT_NEAR(target.x, shown.x, 1.0f);
            EXPECT_NEAR(target.y, shown.y, 1.0f);
            EXPECT_NEAR(target.width, shown.width, 1.0f);
            EXPECT_NEAR(target.height, shown.height, 1.0f);
            // A box over the control would hide what the narrator is talking about.
            EXPECT_FALSE(Overlap(shown, RectOf(*Narrator()->box))) << "the box covers the control";
            ++pointed;
            // With EMBERLORE_SHOTS set, each pointer is kept there as a picture.
            if (const std::string folder = engine::EnvironmentVariable("EMBERLORE_SHOTS"); !folder.empty()) {
                const std::string file =
                    folder + "/pointer_" + lesson.name + "_" + std::to_string(pointed) + ".png";
                EXPECT_TRUE(engine::SavePng(engine::RenderFrame(), file));
            }
        }
        // One tap must begin exactly one step: staying put and skipping a step both fail. After
        // the last tap there is no narrator left to ask.
        const int before = StepsBegun();
        Advance();
        if (Narrator()) {
            ASSERT_EQ(StepsBegun(), before + 1) << "the tap did not advance";
        }
    }
    // Catches the opposite case, a lesson that ended with fewer pointers than listed.
    EXPECT_EQ(pointed, lesson.controls.size());
    EXPECT_EQ(LoggedErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, PointerTest,
    testing::Values(
        PointerCase{"Inventory",
                    [] { Items().AddItem(Items().CreateItem(0, 1, ItemType::weapon)); },
                    [] { return std::make_unique<TutorialInventoryPhases>(); },
                    {"MenuCanvas/SideMenu/InventoryButton", "Scenes/Inventory/Sheet/Items/Viewport/Weapon/*",
                     "MenuCanvas/SideMenu/LevelButton"}},
        PointerCase{"Movement",
                    kNothing,
                    [] { return std::make_unique<TutorialMovementPhases>(); },
                    {"Scenes/Level/Canvas/MapButton", "Scenes/Level/Canvas/MapButton"}},
        PointerCase{
            "Talent",
            [] { prefs::kPlayerSkillpoints.Set(1); },
            [] { return std::make_unique<TutorialCharacterPhases>(); },
            {"MenuCanvas/SideMenu/CharacterButton", "Scenes/Character/Canvas/MainPanel/SkillsTab/Button",
             "Scenes/Character/Canvas/MainPanel/SkillsTab/Content/Trees/Tree0/Title",
             "Scenes/Character/Canvas/MainPanel/SkillsTab/Content/Trees/Tree0/Talents/Talent4"}},
        PointerCase{"Rest",
                    [] { prefs::kPlayerLife.Set(0.4f); },
                    [] { return std::make_unique<TutorialRestPhases>(); },
                    {"Scenes/Level/Canvas/Potion", "Scenes/Level/Canvas/Rest"}}),
    testing_support::CaseName);

}  // namespace
}  // namespace emberlore
