/*
 * Runs the hero over small maps drawn as text and checks where he stops, what an arrival starts
 * and what is stored. A drawing has one string per row, and its letters and digits mark cells that
 * tests look up by name or by row and column. Cells straight above one another are two rows apart.
 * Most tests boot from a drawing in one call; those that must change cells or preferences first
 * make the plan, write it and then boot. The parameterized fixtures add nothing to the shared one
 * but their case type.
 */
#include <gtest/gtest.h>

#include "support/named_case.h"

#include "engine/ui/button.h"
#include "frame/preference_keys.h"
#include "support/touch.h"
#include "world/fight_or_flight.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"
#include "world/map_encounters.h"
#include "world/map_fixture.h"
#include "world/player_controller.h"
#include "world/tutorial/tutorial_intro.h"

namespace emberlore {
namespace {

using testing_support::Tap;

class HeroWalkTest : public testing_support::MapTest {
protected:
    PlayerController& hero() { return *PlayerController::Instance(); }
    // Null while no fight is pending; otherwise the cell whose enemy is to be fought.
    engine::GameObject* CombatCell() { return menu().combatHexagon.get(); }
};

TEST_F(HeroWalkTest, AWalkTowardAnEnemyStopsInFrontOfItAndStartsTheChosenFight) {
    BootOn({
        "..",
        " ..",
        "@.",
        " M.",
        "#.",
        " r.",
    });
    HexagonGame& rat = CellAt(5, 0);
    TapAndWalk(rat);

    // M is right above the rat, two rows up, so the hero halts there and never enters the rat's
    // cell.
    EXPECT_EQ(Hero(), &Cell('M'));
    EXPECT_EQ(CombatCell(), &rat.gameObject());
    EXPECT_TRUE(rat.combatMarker()->activeSelf());
    // The fight is pending for a while before its view opens; until then the marker shows on the
    // rat's cell.
    StepSeconds(1.0);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::combat);
    EXPECT_EQ(FightOrFlight::instance(), nullptr) << "a chosen fight needs no choice";
    EXPECT_FALSE(rat.combatMarker()->activeSelf());
}

// The goblin attacks up, where M is, on the hero's way to the city beyond.
const std::vector<std::string> kGoblinOnTheWay = {
    "..", " ..", "@.", " M.", "#C", " g.",
};

TEST_F(HeroWalkTest, AnAggressiveNeighbourOnTheWayStopsTheWalkWithoutArrival) {
    BootOn(kGoblinOnTheWay);
    TapAndWalk(CellAt(4, 1));

    EXPECT_EQ(Hero(), &Cell('M'));
    // He tapped the city but the goblin's cell is the one that fights, because M lies where it
    // attacks.
    EXPECT_EQ(CombatCell(), &CellAt(5, 0).gameObject());
    StepSeconds(1.0);
    ASSERT_NE(FightOrFlight::instance(), nullptr) << "a fight he did not choose lets him choose";
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level) << "the city was not reached, so no merchant";
    // The choice holds the combat view back until it is answered.
    FightOrFlight::instance()->BeginFight();
    Step();
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::combat);
}

TEST_F(HeroWalkTest, ATapWhileWalkingIsFollowedFromTheCellHeIsSteppingOnto) {
    BootOn({
        "G.",
        " ..",
        "@.",
        " A.",
        "#.",
        " F.",
    });
    Tap(Cell('F').gameObject());
    // Few enough steps that he is still between his cell and A when the second tap comes.
    Step(5);
    ASSERT_TRUE(hero().Moving());
    TapAndWalk(Cell('G'));

    EXPECT_EQ(Hero(), &Cell('G'));
    EXPECT_TRUE(Cell('A').hexagonSave().visited) << "he went on to A first";
    EXPECT_FALSE(Cell('F').hexagonSave().visited);
}

TEST_F(HeroWalkTest, EachCellReachedIsStoredAndRevealedAround) {
    // The map is one column wide, so every way down leads over the even rows: # is one step away,
    // X two, Y three and Z four.
    BootOn(
        {
            "@",
            "_",
            "#",
            "_",
            "X",
            "_",
            "Y",
            "_",
            "Z",
        },
        false);
    // From the hero's cell three steps reach Y, through the impassable cell; Z is four away.
    EXPECT_TRUE(Cell('X').hexagonSave().accessible);
    EXPECT_TRUE(Cell('Y').hexagonSave().accessible);
    EXPECT_FALSE(Cell('Z').hexagonSave().accessible);
    EXPECT_TRUE(Cell('@').hexagonSave().visited);

    // The same reveal is checked again in the stored progress, so it must have been saved and not
    // just shown.
    const LevelProgress saved = SavedProgress();
    const auto status = [&](char name) {
        return *std::ranges::find(saved.hexagonStatuses, IndexOf(name), &HexagonSave::index);
    };
    EXPECT_TRUE(status('Y').accessible);
    EXPECT_FALSE(status('Z').accessible);
    // The position is stored in world coordinates, not as a cell index.
    EXPECT_EQ(prefs::kPlayerX.Get(), Cell('@').Position().x);
    EXPECT_EQ(prefs::kPlayerY.Get(), Cell('@').Position().y);
}

TEST_F(HeroWalkTest, InHellOnlyTheSectionsAroundTheHeroAreLit) {
    MakePlan({"@", "_", ".", "_", ".", "_", ".", "_", "F", "_", "G"}, true, static_cast<int>(MapLevel::hell));
    // Two rows of cells a section, from 3 down to 5.
    for (Hexagon& cell : level_.hexagons) cell.enemyLevelBasis = 3 + cell.row / 4;
    // The levels must be set before the plan is written, since the map is loaded from it.
    WritePlan();
    Boot();

    EXPECT_FALSE(Cell('@').IsDark());
    // Row 6 has level 3 + 6 / 4 = 4, one section from the hero's 3, and is lit. F in row 8 has 3 +
    // 8 / 4 = 5, two sections away, and is dark.
    EXPECT_FALSE(CellAt(6, 0).IsDark());
    EXPECT_TRUE(Cell('F').hexagonSave().accessible);
    EXPECT_TRUE(Cell('F').IsDark()) << "revealed, but of a section out of sight";
    EXPECT_TRUE(Cell('G').IsDark());
}

// One stored state at load time and the cell the hero must end up on.
struct Placement : testing_support::NamedCase {
    int row, column;  // where the stored position is; row -1: none is stored
    bool savepointOnCity;
    // The number of the signpost to return to; 1 and 2 are on the map.
    int checkpoint;
    int expectedRow, expectedColumn;
};

class PlacementTest : public HeroWalkTest, public testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, TheHeroIsPutOnAValidCellWhenTheMapLoads) {
    const Placement& p = GetParam();
    MakePlan({
        "1.",
        " #.",
        "C.",
        " ..",
        "2r",
    });
    // Cell indexes run row by row, so the city in row 2, column 0 has index 2 * width_. -1 stands
    // for no savepoint.
    prefs::kSavepoint.Set(p.savepointOnCity ? 2 * width_ : -1);
    prefs::kCheckpoint.Set(p.checkpoint);
    // 0 marks the stored position as not usable. Placing the hero must set it back to 1 in every
    // case, as the last check shows.
    prefs::kPositionFree.Set(p.row >= 0 ? 1 : 0);
    if (p.row >= 0) {
        // The case names a cell, but the preferences hold a world position, so it is converted.
        const engine::Vec2 at = level_.WorldPosition({p.row, p.column});
        prefs::kPlayerX.Set(at.x);
        prefs::kPlayerY.Set(at.y);
    }
    WritePlan();
    Boot();

    EXPECT_EQ(Hero(), &CellAt(p.expectedRow, p.expectedColumn));
    EXPECT_EQ(prefs::kPositionFree.Get(), 1);
}

// The stored cell wins if it can be stood on, even with an enemy there. Row 1, column 0 is
// impassable, so the city follows if there is a savepoint, else the signpost of the checkpoint: 2
// leads to row 4. Checkpoint 7 matches no signpost, and the hero lands on signpost 1 in row 0.
INSTANTIATE_TEST_SUITE_P(Cases, PlacementTest,
                         testing::Values(Placement{"OnTheStoredField", 3, 0, false, 1, 3, 0},
                                         Placement{"OnAnEnemyThatCameSince", 4, 1, false, 1, 4, 1},
                                         Placement{"FromAnImpassableCellToTheLastCity", 1, 0, true, 1, 2, 0},
                                         Placement{"FromAnImpassableCellToTheWayHeCame", 1, 0, false, 2, 4,
                                                   0},
                                         Placement{"AfterAMoveAtTheWayHeCame", -1, 0, false, 1, 0, 0},
                                         Placement{"WithNoWayBackAtTheFirstSignpost", -1, 0, false, 7, 0, 0}),
                         testing_support::CaseName);

struct TapCase : testing_support::NamedCase {
    // Runs after the boot and right before the tap, to bring the map into the state under test.
    void (*before)(HexagonGame& target, testing_support::MapTest& test);
    bool moves;
};

class TapTest : public HeroWalkTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, ACellTakesTheHeroOnlyWhileTheMapIsOpenToTaps) {
    BootOn({
        "N.",
        " ..",
        "@.",
    });
    HexagonGame& target = Cell('N');
    int heard = 0;
    // Connected before the case's own step, so a tap on the map button would show up in the count
    // if it reached a cell.
    const engine::Connection connection =
        HexagonGame::MouseClickEvent().Connect([&](HexagonGame&) { ++heard; });
    GetParam().before(target, *this);
    TapAndWalk(target);

    // One comparison serves both kinds of case: he must stand on the target if the case moves him,
    // and must not otherwise.
    EXPECT_EQ(Hero() == &target, GetParam().moves);
    EXPECT_EQ(heard, 1) << "every tap is heard";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapTest,
    testing::Values(TapCase{"OnTheMap", [](HexagonGame&, testing_support::MapTest&) {}, true},
                    TapCase{"WhileTheOverviewIsOpen",
                            [](HexagonGame&, testing_support::MapTest&) { Tap("MapButton"); }, false},
                    TapCase{"WhileTheCellWasJustFreed",
                            [](HexagonGame& cell, testing_support::MapTest&) { cell.FreeHexagon(); }, false}),
    testing_support::CaseName);

TEST_F(HeroWalkTest, ACellUnderAnotherViewTakesNoTap) {
    BootOn({
        "N.",
        " ..",
        "@.",
    });
    // The point is worked out while the map is still in view; the tap then uses bare coordinates
    // and lands on whatever covers the cell.
    const engine::Vec2 point = testing_support::TouchPoint(Cell('N').gameObject()).point();
    OpenView(ViewIndex::character);
    Tap(point);
    // Time enough for a walk to begin, so that standing still means something.
    Step(60);
    EXPECT_EQ(Hero(), &Cell('@'));
}

// One call of the arrival on a cell, what it returns, the view open right afterwards and the cell
// left to fight.
struct ArrivalCase : testing_support::NamedCase {
    int row, column;
    bool isStart;
    bool started;
    ViewIndex view;      // asked for by the arrival
    int combatRow = -1;  // the cell that fights, if any
    int combatColumn = -1;
};

class ArrivalTest : public HeroWalkTest, public testing::WithParamInterface<ArrivalCase> {};

// Around the hero: a city above, an impassable cell beside it, an idle rat at the lower right, and a goblin
// two rows below F, toward which it attacks.
TEST_P(ArrivalTest, WhatAnArrivalStarts) {
    const ArrivalCase& a = GetParam();
    MakePlan({
        "C#",
        " ..",
        "@.",
        " r.",
        "F.",
        " ..",
        "g.",
    });
    // Gives each cell a level of its own, so the stored difficulty can come only from the cell
    // arrived at: index 6 in row 3 gets 7.
    for (Hexagon& cell : level_.hexagons) cell.enemyLevelBasis = cell.index + 1;
    WritePlan();
    Boot();
    HexagonGame& cell = CellAt(a.row, a.column);

    // The arrival is called directly, without a walk, so the hero's own cell plays no part in
    // choosing the case.
    EXPECT_EQ(cell.Arrived(a.isStart), a.started);
    EXPECT_EQ(prefs::kCurrentHexagonDifficulty.Get(), cell.hexagon().enemyLevelBasis);
    EXPECT_EQ(menu().GetOpenScene(), a.view);
    EXPECT_EQ(CombatCell(), a.combatRow < 0 ? nullptr : &CellAt(a.combatRow, a.combatColumn).gameObject());
}

// The fight cases still expect the map view, because the arrival only sets the fighting cell and
// the combat view opens later. The goblin in row 6 attacks up to F in row 4, so arriving on F
// names the goblin's cell, not F.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrivalTest,
    testing::Values(ArrivalCase{"ACityOpensTheMerchant", 0, 0, false, true, ViewIndex::merchant},
                    ArrivalCase{"ACityAtTheRefreshOpensNothing", 0, 0, true, false, ViewIndex::level},
                    ArrivalCase{"AnImpassableCellStartsNothing", 0, 1, false, false, ViewIndex::level},
                    ArrivalCase{"AQuietFieldStartsNothing", 2, 0, false, false, ViewIndex::level},
                    ArrivalCase{"AnEnemysCellStartsItsFight", 3, 0, false, true, ViewIndex::level, 3, 0},
                    ArrivalCase{"AFieldNextToAnAttackerStartsItsFight", 4, 0, false, true, ViewIndex::level,
                                6, 0}),
    testing_support::CaseName);

TEST_F(HeroWalkTest, ASignpostMovesTheHeroToItsArea) {
    BootOn({
        "3.",
        " @.",
    });
    // The return value counts the change of area as something started, as with a merchant or a
    // fight.
    EXPECT_TRUE(CellAt(0, 0).Arrived(false));
    EXPECT_EQ(prefs::kActualLevel.Get(), 3);
    EXPECT_EQ(prefs::kCheckpoint.Get(), 0);
}

TEST_F(HeroWalkTest, NoAttackOnAHeroInACityAndNoneTowardTheSideOfAnEnemyThatAttacksUpAndDown) {
    // The goblin's upper left neighbour is A, and the city lies right above it.
    BootOn({
        "..",
        " C.",
        "@A",
        " g.",
    });
    // The city is straight above the goblin, where it does attack, so it is the city that prevents
    // the fight. A lies diagonally above it, outside the line of attack.
    EXPECT_FALSE(CellAt(1, 0).FightNeighbours(nullptr));
    EXPECT_FALSE(Cell('A').FightNeighbours(nullptr)) << "A is the goblin's upper right neighbour";
    EXPECT_EQ(CombatCell(), nullptr);
}

TEST_F(HeroWalkTest, NoFightBeginsWhileALessonForbidsIt) {
    BootOn({
        "r.",
        " ..",
        "@.",
    });
    struct Lesson final : TutorialPhases {
        // The lesson needs a phase to stay open; its callback does nothing, so nothing else
        // changes on the map.
        Lesson() { AddPhase([] { return std::string("Stay a while"); }, EmptyCallback); }
        TutorialType GetTutorialType() const override { return TutorialType::movement; }
    };
    TutorialIntro::StartTutorial(std::make_unique<Lesson>());
    Step();
    // If the lesson allowed fights, the checks below would prove nothing, so the test ends here in
    // that case.
    ASSERT_FALSE(TutorialIntro::IsAllowingCombat());
    TapAndWalk(CellAt(0, 0));
    StepSeconds(1.0);

    // The rat is right above him, so he would stay on his cell before a fight too; the missing
    // combat cell is what shows that none began.
    EXPECT_EQ(Hero(), &Cell('@'));
    EXPECT_EQ(CombatCell(), nullptr);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level);
}

TEST_F(HeroWalkTest, WithFightsSkippedTheEnemyIsFreedAtOnceAndTheCellRestsASecond) {
    prefs::kSkipCombats.Set(1);
    BootOn({
        "r.",
        " ..",
        "@.",
    });
    HexagonGame& rat = CellAt(0, 0);
    TapAndWalk(rat);

    EXPECT_TRUE(rat.hexagonSave().enemyFinished);
    // Defeated enemies are counted under a text key, "1" for this rat and "5" for the goblin in
    // the next test.
    EXPECT_EQ(LevelGenerator::Instance()->levelProgress.defeatedEnemies.Find("1") != nullptr, true);
    EXPECT_EQ(*LevelGenerator::Instance()->levelProgress.defeatedEnemies.Find("1"), 1);
    EXPECT_TRUE(rat.isDisabled());
    // The cell is set free again even when the map is not shown meanwhile.
    OpenView(ViewIndex::character);
    // Just past the second the cell rests; a tap during that rest does not move the hero, as the
    // tap cases show.
    StepSeconds(1.1);
    EXPECT_FALSE(rat.isDisabled());
}

TEST_F(HeroWalkTest, WithFightsSkippedAnAttackOnTheWayIsSettledAfterTheStep) {
    prefs::kSkipCombats.Set(1);
    BootOn(kGoblinOnTheWay);
    HexagonGame& goblin = CellAt(5, 0);
    TapAndWalk(CellAt(4, 1));

    // The walk is not taken up again after the fight is settled: he stays on M, short of the city
    // he was sent to.
    EXPECT_EQ(Hero(), &Cell('M'));
    EXPECT_TRUE(goblin.hexagonSave().enemyFinished);
    EXPECT_EQ(*LevelGenerator::Instance()->levelProgress.defeatedEnemies.Find("5"), 1);
    EXPECT_EQ(CombatCell(), nullptr);
    EXPECT_EQ(LoggedErrors(), "");
}

// Potions and life before one drink, and what must be left after it.
struct PotCase {
    int pots;
    float life;
    int potsAfter;
    float lifeAfter;
};

class DrinkPotTest : public HeroWalkTest, public testing::WithParamInterface<PotCase> {};

TEST_P(DrinkPotTest, APotionHealsHalfTheLifeUpToFull) {
    BootOn({"@."});
    prefs::kPlayerPots.Set(GetParam().pots);
    // Life is set through the hero, while the result is read from the preference, so the two must
    // stay in step.
    hero().SetPlayerLife(GetParam().life);
    hero().DrinkPot();

    EXPECT_EQ(prefs::kPlayerPots.Get(), GetParam().potsAfter);
    EXPECT_FLOAT_EQ(prefs::kPlayerLife.Get(), GetParam().lifeAfter);
    // The button needs both a potion left and life to heal; either one missing turns it off.
    EXPECT_EQ(hero().potButton->interactable, GetParam().potsAfter > 0 && GetParam().lifeAfter < 1.0f);
}

// A potion adds 0.5, capped at 1: 0.3 becomes 0.8, and 0.7 becomes 1.0 instead of 1.2. Without
// potions nothing changes. At full life the potion is still used up, 3 to 2.
INSTANTIATE_TEST_SUITE_P(Cases, DrinkPotTest,
                         testing::Values(PotCase{2, 0.3f, 1, 0.8f}, PotCase{1, 0.7f, 0, 1.0f},
                                         PotCase{0, 0.7f, 0, 0.7f}, PotCase{3, 1.0f, 2, 1.0f}));

TEST_F(HeroWalkTest, TheTestSpeedReplacesTheWalkingSpeedUnlessItIsZero) {
    BootOn({"@."});
    EXPECT_EQ(hero().speed, PlayerController::kDefaultSpeed);
    prefs::kPlayerSpeed.Set(20);
    // The map view is left and opened again before the new speed is expected to hold.
    OpenView(ViewIndex::character);
    OpenView(ViewIndex::level);
    EXPECT_EQ(hero().speed, 20.0f);
}

}  // namespace
}  // namespace emberlore

namespace emberlore {
namespace {

TEST_F(HeroWalkTest, ADeadHeroIsBroughtToTheReturnCellAndTheDialogViewOpens) {
    prefs::kIsGameStarted.Set(1);
    // Any life this far below zero counts as dead, not just exactly zero.
    prefs::kPlayerLife.Set(-100000.0f);
    prefs::kSavepoint.Set(-1);
    // With no savepoint, the checkpoint decides the return cell: signpost 1 in row 0, while the
    // hero starts in row 1.
    prefs::kCheckpoint.Set(1);
    BootOn({"1.", " .@"});
    Step(10);

    EXPECT_EQ(Hero(), &CellAt(0, 0));
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::dialog);
}

}  // namespace
}  // namespace emberlore
