/*
 * Starts small maps and checks what their cells show: figures, blockades, merchants, signposts,
 * locks, arrows, colors and draw orders. A map is written as rows of characters. BootOn starts one
 * as it is; a test that needs other progress calls MakePlan, changes progress_, then calls
 * WritePlan and Boot, in that order. Later changes go into a cell's hexagonSave() and are followed
 * by SetHexagonText, which draws the cell again from it.
 */
#include <gtest/gtest.h>

#include "support/named_case.h"

#include "engine/figure/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "frame/preference_keys.h"
#include "world/hexagon_avatar.h"
#include "world/hexagon_game.h"
#include "world/hexagon_markers.h"
#include "world/map_fixture.h"
#include "world/render_order.h"

namespace emberlore {
namespace {

using enum NeighbourPosition;

class CellDisplayTest : public testing_support::MapTest {};

struct Look {
    bool figure, blockade, merchant, waymarker, lock;
    bool operator==(const Look&) const = default;
};

// Reads the five things in three ways. Figure, waymarker and lock must exist and be active
// together with their parents; a blockade counts as soon as it exists; the merchant is judged by
// its marker's own switch, because the merchant object stays while the marker is hidden.
Look LookOf(const HexagonGame& cell) {
    const auto shown = [](const auto* marker) { return marker && marker->gameObject().activeInHierarchy(); };
    return {shown(cell.enemyFigure()), cell.blockade() != nullptr,
            cell.merchant() && cell.merchant()->merchantMarker->gameObject().activeSelf(),
            shown(cell.waymarker()), shown(cell.taskMarker())};
}

// GoogleTest finds this function by its name and signature and uses it when a comparison fails, so
// the message names the five flags.
void PrintTo(const Look& look, std::ostream* out) {
    *out << "figure " << look.figure << ", blockade " << look.blockade << ", merchant " << look.merchant
         << ", waymarker " << look.waymarker << ", lock " << look.lock;
}

struct DrawCase : testing_support::NamedCase {
    char cell;
    bool revealed;
    int tasksOn;
    Look look;
};

class RedrawTest : public CellDisplayTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(RedrawTest, ACellShowsTheFirstOfWhatItHolds) {
    const DrawCase& c = GetParam();
    prefs::kTasksOn.Set(c.tasksOn);
    // The case's character goes to the end of one row: 'r' gives "@.r", with the hero on cell 0, a
    // free field on cell 1 and the drawn cell on cell 2. This is why index 2 is used below.
    MakePlan({std::string("@.") + c.cell}, c.revealed);
    // The hero's own cell is open in task mode; the one drawn here is not.
    for (HexagonSave& status : progress_.hexagonStatuses) status.taskFinished = status.index != 2;
    // Set by hand along with the plan's own flag, so that the drawn cell itself is open or dark as
    // the case says.
    progress_.hexagonStatuses[2].accessible = c.revealed;
    WritePlan();
    Boot();
    HexagonGame& cell = CellAt(0, 2);
    cell.SetHexagonText();

    EXPECT_EQ(LookOf(cell), c.look);
}

// Flags that a Look does not name are false, so each case also says what must not show. The habit
// lock on 'r' expects no figure under it, and the signpost is expected in the dark as well as in
// the light.
INSTANTIATE_TEST_SUITE_P(Cases, RedrawTest,
                         testing::Values(DrawCase{"AnEnemy", 'r', true, 0, {.figure = true}},
                                         DrawCase{"AnEnemyInTheDark", 'r', false, 0, {}},
                                         DrawCase{"ABlockade", 'B', true, 0, {.blockade = true}},
                                         DrawCase{"ACity", 'C', true, 0, {.merchant = true}},
                                         DrawCase{"ASignpost", '3', true, 0, {.waymarker = true}},
                                         DrawCase{"ASignpostInTheDark", '3', false, 0, {.waymarker = true}},
                                         DrawCase{"AHabitLockBeforeAnEnemy", 'r', true, 1, {.lock = true}},
                                         DrawCase{"NoHabitLockOnACity", 'C', true, 1, {.merchant = true}}),
                         testing_support::CaseName);

TEST_F(CellDisplayTest, ABlockadeIsDrawnOnceHoweverOftenAndGoesWhenItIsRemoved) {
    BootOn({"@B"});
    HexagonGame& cell = CellAt(0, 1);
    for (int i = 0; i < 3; ++i) cell.SetHexagonText();
    Step();
    // A blockade added with each of the three redraws would give at least four children.
    EXPECT_EQ(cell.gameObject().childCount(), 2u) << "the combat mark and one blockade";

    cell.hexagonSave().enemyFinished = true;  // as a quest removes it
    cell.SetHexagonText();
    Step();
    EXPECT_EQ(cell.blockade(), nullptr);
    EXPECT_TRUE(cell.IsAccessible(false));
}

TEST_F(CellDisplayTest, ACityShowsNoMerchantWhileItHasAQuestMarker) {
    BootOn({"@C"});
    HexagonGame& city = CellAt(0, 1);
    city.AddFakeQuestMarker();
    city.SetHexagonText();
    EXPECT_FALSE(LookOf(city).merchant);
    // No redraw follows, so removing the quest marker has to bring the merchant back by itself.
    city.RemoveQuestMarker();
    EXPECT_TRUE(LookOf(city).merchant);
}

// Everything on a cell lies in its row's band, each thing at its place in the band.
TEST_F(CellDisplayTest, RenderOrdersLieInTheRowsBand) {
    // With tasks on, a habit lock could stand in the goblin's place and there would be no figure
    // to measure.
    prefs::kTasksOn.Set(0);
    // The leading space shifts every other row by half a cell and is no cell itself: in the last
    // row C is cell (3, 0) and the signpost is (3, 1).
    BootOn({
        "@.",
        " ..",
        ".g",
        " C3",
    });
    const HexagonGame& goblin = CellAt(2, 1);
    // Each row owns LENGTH orders, so the goblin in row 2 starts at twice that number and
    // everything on its cell is counted from there.
    const int band = 2 * RenderOrder::LENGTH;
    ASSERT_EQ(goblin.RenderIndex(), band);
    EXPECT_EQ(goblin.GetComponent<engine::SpriteRenderer>()->sortingOrder, band);
    EXPECT_EQ(goblin.combatMarker()->GetComponent<engine::SpriteRenderer>()->sortingOrder, band + 21);

    const HexagonEnemy& enemy = *goblin.enemyFigure();
    for (const auto& [renderer, offset] :
         std::initializer_list<std::pair<const engine::Renderer*, int>>{{enemy.sockel.get(), 2},
                                                                        {enemy.enemyElite.get(), 4},
                                                                        {enemy.enemyQuestMarker.get(), 5},
                                                                        {enemy.shadow.get(), 8},
                                                                        {enemy.enemyStones.get(), 9},
                                                                        {enemy.tokenFrame.get(), 18},
                                                                        {enemy.enemyToken.get(), 19},
                                                                        {enemy.sockelBanner.get(), 19},
                                                                        {enemy.enemyLabel.get(), 20}}) {
        EXPECT_EQ(renderer->sortingOrder, band + offset) << renderer->gameObject().name();
    }
    // The parts of the figure vary with the enemy, so they are held to a range and not to single
    // places.
    for (const engine::SpriteRenderer* part : enemy.enemyParts) {
        EXPECT_GE(part->sortingOrder, band + RenderOrder::ENEMY_START) << part->gameObject().name();
        EXPECT_LE(part->sortingOrder, band + RenderOrder::ENEMY_END) << part->gameObject().name();
    }
    // The upper arrows at 1 lie under the enemy's base at 2, and the lower ones at 20 lie over its
    // token at 19, so the figure seems to stand between them.
    const AggressiveArrows& arrows = *goblin.arrows();
    EXPECT_EQ(arrows.top->sortingOrder, band + 1);
    EXPECT_EQ(arrows.upperLeft->sortingOrder, band + 1);
    EXPECT_EQ(arrows.bottom->sortingOrder, band + 20);
    EXPECT_EQ(arrows.lowerRight->sortingOrder, band + 20);

    const int below = 3 * RenderOrder::LENGTH;
    EXPECT_EQ(CellAt(3, 0).merchant()->merchantMarker->sortingOrder, below + 6);
    EXPECT_EQ(CellAt(3, 1).waymarker()->marker->sortingOrder, below + 1);
    HexagonGame& city = CellAt(3, 0);
    city.AddFakeQuestMarker();
    // The same place as the merchant's marker: a city does not show the two at once.
    EXPECT_EQ(city.questMarker()->questMarker->sortingOrder, below + 6);
    EXPECT_EQ(city.questMarker()->questTextContainer->sortingOrder, below + 7);
    EXPECT_EQ(city.questMarker()->questTextLabel->sortingOrder, below + 20);
}

TEST_F(CellDisplayTest, AnAggressiveEnemyPointsOnlyWhereItAttacksAndAnotherEnemyIsNoTarget) {
    // Goblins attack up and down. The upper one has an open field above and the lower goblin below.
    BootOn({
        ".#",
        " ..",
        "g@",
        " ..",
        "g.",
        " ..",
        "#.",
    });
    // Rows are staggered, so the cell straight above or below is two rows away. The upper goblin
    // at (2, 0) faces (0, 0) and (4, 0), the lower one at (4, 0) faces (2, 0) and (6, 0).
    const AggressiveArrows& upper = *CellAt(2, 0).arrows();
    const AggressiveArrows& lower = *CellAt(4, 0).arrows();
    EXPECT_TRUE(upper.IsShown(t));
    EXPECT_FALSE(upper.IsShown(b)) << "toward the other goblin";
    EXPECT_FALSE(lower.IsShown(t)) << "back toward the upper goblin";
    EXPECT_FALSE(lower.IsShown(b)) << "toward an impassable cell";
    for (const NeighbourPosition side : {uL, uR, lL, lR}) EXPECT_FALSE(upper.IsShown(side));

    // Once the lower one is beaten, the upper one points at its free cell.
    HexagonGame& beaten = CellAt(4, 0);
    beaten.hexagonSave().enemyFinished = true;
    beaten.SetHexagonText();
    // The upper goblin's arrow depends on this cell but belongs to another, so drawing the beaten
    // cell is followed by a refresh of its neighbours' arrows.
    beaten.SetNeighbourArrows();
    EXPECT_TRUE(upper.IsShown(b));
}

TEST_F(CellDisplayTest, ADarkCellShowsNeitherFigureNorArrowsUntilItIsRevealed) {
    BootOn({"@", "_", "#", "_", "#", "_", "#", "_", "g", "_", "."}, false);
    HexagonGame& goblin = CellAt(8, 0);
    EXPECT_TRUE(goblin.IsDark());
    EXPECT_EQ(goblin.enemyFigure(), nullptr);
    // Both are fine in the dark: arrows that were never made, and arrows that are switched off.
    EXPECT_TRUE(goblin.arrows() == nullptr || !goblin.arrows()->gameObject().activeSelf());

    // Opens the goblin's cell and the one straight above it, (6, 0), as if the way had been
    // revealed that far.
    CellAt(6, 0).hexagonSave().accessible = true;
    goblin.hexagonSave().accessible = true;
    goblin.SetHexagonText();
    ASSERT_NE(goblin.enemyFigure(), nullptr);
    // Down from (8, 0) is (10, 0), the free field at the end of the map.
    EXPECT_TRUE(goblin.arrows()->IsShown(b));
    EXPECT_EQ(goblin.GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());
}

TEST_F(CellDisplayTest, AnEnemyFigureWearsItsSkinAndFacesWhoRevealedIt) {
    BootOn({"r.", " ..", ".@"});
    const HexagonEnemy& rat = *CellAt(0, 0).enemyFigure();
    ASSERT_NE(rat.avatar.get(), nullptr);
    EXPECT_FALSE(rat.enemyParts.empty());
    EXPECT_EQ(rat.enemyLabel->text, "Field Rat");
    // The hero is to the right: the figure, which faces left at a positive scale, turned around.
    EXPECT_LT(rat.avatar->transform().localScale().x, 0.0f);
    EXPECT_FALSE(rat.enemyStones->gameObject().activeSelf());
}

}  // namespace
}  // namespace emberlore

namespace emberlore {
namespace {

TEST_F(CellDisplayTest, AnOpeningHabitLockKeepsTheCellClosedUntilItsAnimationEnds) {
    prefs::kTasksOn.Set(1);
    MakePlan({"@L"});
    // The hero's cell 0 is done and the others are not, so the cell marked L starts with its lock
    // closed.
    for (HexagonSave& status : progress_.hexagonStatuses) status.taskFinished = status.index == 0;
    WritePlan();
    Boot();
    HexagonGame& locked = Cell('L');
    ASSERT_NE(locked.taskMarker(), nullptr);
    EXPECT_FALSE(locked.IsAccessible(false));

    locked.FadeTask();
    Step(2);
    // The saved flag changes as soon as the lock begins to open, while the cell stays closed and
    // still counts as having a task. Code that reads the flag alone would let the hero in too
    // early.
    EXPECT_TRUE(locked.hexagonSave().taskFinished);
    EXPECT_TRUE(locked.IsInTaskAnimation());
    EXPECT_FALSE(locked.IsAccessible(false)) << "not while the lock opens";
    EXPECT_TRUE(locked.HasTask());

    // Long enough for the animation to end. Then the marker is gone and the cell opens without
    // another call.
    StepSeconds(1.5);
    EXPECT_EQ(locked.taskMarker(), nullptr);
    EXPECT_TRUE(locked.IsAccessible(false));
    EXPECT_FALSE(locked.HasTask());
}

TEST_F(CellDisplayTest, AnUnrevealedCellIsDrawnDark) {
    BootOn({"@", "_", "#", "_", "#", "_", "#", "_", "C"}, false);
    HexagonGame& city = CellAt(8, 0);
    // Dark means dimmed, not hidden: the color channels drop to 0.3 and the alpha stays at 1. The
    // merchant is not even created until the cell is revealed and drawn again.
    EXPECT_EQ(city.GetComponent<engine::SpriteRenderer>()->color, (engine::Color{0.3f, 0.3f, 0.3f, 1.0f}));
    EXPECT_EQ(city.merchant(), nullptr);
    city.hexagonSave().accessible = true;
    city.SetHexagonText();
    EXPECT_EQ(city.GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());
    EXPECT_NE(city.merchant(), nullptr);
}

}  // namespace
}  // namespace emberlore
