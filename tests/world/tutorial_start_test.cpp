/*
 * Plays the narrator's opening tutorial on small drawn maps, from the first refresh to the walk
 * onto the marked cell. The fixture removes the stored progress before a map boots, and its
 * helpers look at the open panel, its text and the marker on a cell. The tests tap through the
 * texts, then check which cell is marked, what ends the wait, and that the finished state survives
 * a reboot. A parameterized fixture covers the choice of another neighbour when the upper left one
 * is not open.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "support/named_case.h"
#include "support/touch.h"
#include "world/hexagon_markers.h"
#include "world/map_fixture.h"
#include "world/player_controller.h"
#include "world/quest_fixture.h"
#include "world/tutorial/tutorial_intro.h"
#include "world/tutorial/tutorial_progress.h"
#include "world/tutorial/tutorial_start_phases.h"

namespace emberlore {
namespace {

using testing_support::CaseName;
using testing_support::NamedCase;
using testing_support::Tap;

// A hero who has not met the narrator yet; the map's quests are kept from the fixture.
class StartTutorialTest : public testing_support::MapTest {
protected:
    // Runs after the base fixture is constructed and before a test body boots its map, so the
    // record is already gone when the game first looks for it.
    StartTutorialTest() { engine::Prefs::DeleteKey("tutorialProgress"); }

    // Needs the plan to be made first, because the letter is turned into a cell index through it,
    // and must run before the boot that reads the quest file. One quest is kept, so the cell ends
    // up with exactly one.
    void OfferAQuestOn(char cell) {
        std::vector<QuestPtr> quests = testing_support::QuestFixture("map_quests.json");
        quests.resize(1);
        quests[0]->startingplace = IndexOf(cell);
        WriteDataFile("JSON/Quests/quests_00.json", engine::json::Write(quests));
    }
    // Null in two situations: no panel is open, or the open one runs phases of another type.
    static TutorialStartPhases* Open() {
        const TutorialIntro* panel = TutorialIntro::openedInstance();
        return panel ? dynamic_cast<TutorialStartPhases*>(panel->Phases()) : nullptr;
    }
    static std::string Said() {
        const TutorialIntro* panel = TutorialIntro::openedInstance();
        return panel ? panel->textBox->text : "<closed>";
    }
    // Past the three texts that a tap on the box moves on.
    void TapToTheLastText() {
        for (int text = 0; text < 3; ++text) Tap(*TutorialIntro::openedInstance()->box);
        Step(2);
        ASSERT_EQ(Said(), GameTexts::TutorialStartPhases::ClickOnTheMarkedFieldThereS.Value());
    }
    static bool MarkedForTheTutorial(const HexagonGame& cell) {
        const HexagonQuest* marker = cell.questMarker();
        // A marker alone is not enough, since a cell may carry one with another sprite; the
        // tutorial's own sprite has to be showing.
        return marker && marker->questMarker->sprite == marker->tutorialQuestMarker;
    }
};

TEST_F(StartTutorialTest, OpensOnTheFirstRefreshOfAFreshGameWithTheQuestMarkersGone) {
    MakePlan({
        "Q..",
        " ..",
        ".@.",
    });
    OfferAQuestOn('Q');
    WritePlan();
    Boot();
    Step();

    ASSERT_NE(Open(), nullptr) << LoggedErrors();
    EXPECT_EQ(Said(), GameTexts::TutorialStartPhases::WelcomeToMyIdyllicValleyTapTo.Value());
    // The quest itself stays on the cell while the tutorial is open; it is just not marked.
    EXPECT_EQ(Cell('Q').quests.size(), 1u);
    EXPECT_EQ(Cell('Q').questMarker(), nullptr);
    EXPECT_FALSE(TutorialIntro::openedInstance()->skipButton->activeSelf());
    EXPECT_FALSE(TutorialIntro::IsAllowingCombat());
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(StartTutorialTest, WaitsForTheMarkedCellAndTheHeroWalksThereUndisturbed) {
    BootOn({
        "O..",
        " U.",
        ".@.",
        " ..",
        "..P",
    });
    ASSERT_NE(Open(), nullptr);
    // Checks the drawing itself: U must be the hero's upper left neighbour, or the expectations on
    // the marked cell would test something else.
    ASSERT_EQ(TutorialPhases::GetNeighbourTile(NeighbourPosition::uL), &Cell('U'));
    TapToTheLastText();
    EXPECT_TRUE(MarkedForTheTutorial(Cell('U')));
    EXPECT_EQ(Open()->Target(), &Cell('U'));

    // Neither the box nor another cell ends it.
    Tap(*TutorialIntro::openedInstance()->box);
    TapAndWalk(Cell('O'));
    EXPECT_EQ(Hero(), &Cell('O'));
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(TutorialProgress::IsFinished(TutorialType::start));

    // Tapping the marked cell closes the panel and finishes the tutorial at once, while the hero
    // is still on the way. The tap on P during that walk must not divert him, so he ends on U, and
    // the movement lock is released on arrival.
    Tap(Cell('U').gameObject());
    EXPECT_EQ(Open(), nullptr);
    EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::start));
    ASSERT_TRUE(PlayerController::Instance()->Moving());
    Tap(Cell('P').gameObject());
    WalkToEnd();
    EXPECT_EQ(Hero(), &Cell('U'));
    EXPECT_FALSE(PlayerController::MovementFixed()) << "the next walk stays fixed";
    EXPECT_TRUE(TutorialIntro::IsAllowingCombat());
    EXPECT_EQ(LoggedErrors(), "");

    // Finished for good.
    Reboot();
    Step();
    EXPECT_EQ(TutorialIntro::openedInstance(), nullptr);
}

TEST_F(StartTutorialTest, APanelGoneWhileWaitingNoLongerHearsTheMarkedCellAndComesAgain) {
    BootOn({
        ". .",
        " U.",
        ".@.",
    });
    ASSERT_NE(Open(), nullptr);
    TapToTheLastText();
    // As a reload of the map's scene takes it away.
    engine::GameObject::Destroy(&TutorialIntro::openedInstance()->gameObject());
    Step();

    // U was the marked cell, so this walk would finish the tutorial if the destroyed panel were
    // still listening. The movement lock must be gone as well.
    TapAndWalk(Cell('U'));
    EXPECT_EQ(Hero(), &Cell('U'));
    EXPECT_FALSE(TutorialProgress::IsFinished(TutorialType::start));
    EXPECT_FALSE(PlayerController::MovementFixed());
    // Start is still unfinished, so the check brings the panel up again, from its first text and
    // not from where it was left.
    EXPECT_TRUE(TutorialIntro::CheckTutorials());
    Step();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Said(), GameTexts::TutorialStartPhases::WelcomeToMyIdyllicValleyTapTo.Value());
    EXPECT_EQ(LoggedErrors(), "");
}

// Where the hero has no open way up-left, another neighbour is marked; without any, nothing is.
struct FallbackCase : NamedCase {
    std::vector<std::string> plan;
    // Empty when no neighbour is open and so no cell may be marked.
    std::optional<char> marked;
};

class StartFallbackTest : public StartTutorialTest, public testing::WithParamInterface<FallbackCase> {};

TEST_P(StartFallbackTest, MarksAnOpenNeighbourOrEndsOnTheNextTap) {
    const FallbackCase& test = GetParam();
    BootOn(test.plan);
    ASSERT_NE(Open(), nullptr);
    TapToTheLastText();

    if (!test.marked) {
        EXPECT_EQ(Open()->Target(), nullptr);
        // With no cell to wait for, a tap on the box ends the tutorial; where a cell is marked,
        // the same tap does nothing.
        Tap(*TutorialIntro::openedInstance()->box);
        Step();
        EXPECT_EQ(Open(), nullptr);
        EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::start));
        return;
    }
    HexagonGame& marked = Cell(*test.marked);
    EXPECT_EQ(Open()->Target(), &marked);
    EXPECT_TRUE(MarkedForTheTutorial(marked));
    Tap(marked.gameObject());
    WalkToEnd();
    EXPECT_EQ(Hero(), &marked);
    EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::start));
}

// In the first plan the upper right cell is open too, and U is still the one marked. In the plans
// with F, that is the only open neighbour: lower left under an impassable upper left cell, lower
// right where the upper left one is missing or guarded by an enemy.
INSTANTIATE_TEST_SUITE_P(Cases, StartFallbackTest,
                         testing::Values(FallbackCase{"UpperLeftOpen", {"###", " U.", "#@#", " ##"}, 'U'},
                                         FallbackCase{
                                             "UpperLeftImpassable", {"###", " ##", "#@#", " F#"}, 'F'},
                                         FallbackCase{"UpperLeftMissing", {"@#", " F"}, 'F'},
                                         FallbackCase{"UpperLeftGuarded", {"###", " r#", "#@#", " #F"}, 'F'},
                                         FallbackCase{"NoOpenNeighbour", {"###", " ##", "#@#", " ##"}, {}}),
                         CaseName);

}  // namespace
}  // namespace emberlore
