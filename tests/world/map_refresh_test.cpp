/*
 * Boots small maps and calls MapRefresh on them to show which of its parts still run when
 * something takes it over. Where a beaten enemy's cell is to be freed, the test puts it in the
 * menu's freeHexagon before the call. The outcome is read from the menu's combatHexagon, the open
 * scene and the saved progress.
 */
#include <gtest/gtest.h>

#include "frame/preference_keys.h"
#include "support/named_case.h"
#include "world/level_generator.h"
#include "world/map_encounters.h"
#include "world/map_fixture.h"
#include "world/quest_controller.h"
#include "world/quest_fixture.h"

namespace emberlore {
namespace {

// The goblin attacks up, onto the hero's cell; the rat lies two rows under him.
const std::vector<std::string> kAttackedStart = {
    "1.", " ..", "@.", " r.", "g.", " ..",
};

struct TakeOverCase : testing_support::NamedCase {
    bool dueDialog;
    bool dead;
};

class MapRefreshTest : public testing_support::MapTest, public testing::WithParamInterface<TakeOverCase> {
protected:
    void SetUp() override {
        prefs::kIsGameStarted.Set(1);
        prefs::kSavepoint.Set(-1);
        prefs::kCheckpoint.Set(1);
        prefs::kSkipCombats.Set(0);
    }
};

// A refresh that a quest view or the resurrection takes over leaves the arrival, and so the goblin's attack,
// to the next one, and still settles the freed cell and queues the progress file.
TEST_P(MapRefreshTest, AQuestViewOrADeathEndsTheRefreshBeforeTheArrival) {
    // With forced combats skipped while booting, the goblin's attack cannot be spent before the
    // refresh; the 0 set afterwards makes it possible again.
    prefs::kSkipForcedCombats.Set(1);
    BootOn(kAttackedStart);
    prefs::kSkipForcedCombats.Set(0);
    if (GetParam().dueDialog)
        QuestController::Get()->questList.push_back(
            testing_support::QuestFrom(R"({"id":1,"process":[{"type":"decision"}]})"));
    if (GetParam().dead) prefs::kPlayerLife.Set(-1.0f);
    HexagonGame& rat = CellAt(3, 0);
    menu().freeHexagon = &rat.gameObject();
    LevelGenerator::Instance()->MapRefresh();
    Step(60);

    EXPECT_EQ(menu().combatHexagon.get(), nullptr) << "no arrival, so no attack";
    EXPECT_EQ(SavedProgress().defeatedEnemies[std::to_string(rat.NormalEnemy->id)], 1);
    EXPECT_EQ(menu().GetOpenScene(), GetParam().dead ? ViewIndex::dialog : ViewIndex::decision);
}

INSTANTIATE_TEST_SUITE_P(TakeOvers, MapRefreshTest,
                         testing::Values(TakeOverCase{{"DueQuestView"}, true, false},
                                         TakeOverCase{{"DeadHero"}, false, true}),
                         testing_support::CaseName);

// The counterpart of the take-over rows: on the same plan with nothing in the way, the goblin in
// row 4, column 0 becomes the combat cell. GetParam has no value in a TEST_F, even on this
// parameterized fixture.
TEST_F(MapRefreshTest, WithNothingDueTheArrivalRunsAndTheAttackComes) {
    prefs::kSkipForcedCombats.Set(1);
    BootOn(kAttackedStart);
    prefs::kSkipForcedCombats.Set(0);
    LevelGenerator::Instance()->MapRefresh();

    EXPECT_EQ(menu().combatHexagon.get(), &CellAt(4, 0).gameObject());
}

TEST_F(MapRefreshTest, ACellFreedAtTheFightsEndAndAgainByTheRefreshGrantsOnce) {
    BootOn({"@.", " r."});
    int granted = 0;
    // The counter stands in for the real grant, so a cell that pays at both freeings would show up
    // as 2.
    Encounters().gainExpForEnemy = [&granted](const Enemy&) {
        ++granted;
        return 10;
    };
    HexagonGame& rat = CellAt(1, 0);
    LevelGenerator::Instance()->FreeCombatHexagon(&rat);
    // The same cell is handed over a second time, now by way of the refresh.
    menu().freeHexagon = &rat.gameObject();
    LevelGenerator::Instance()->MapRefresh();
    Step();

    EXPECT_EQ(granted, 1);
    EXPECT_EQ(SavedProgress().defeatedEnemies[std::to_string(rat.NormalEnemy->id)], 1);
    EXPECT_TRUE(rat.hexagonSave().enemyFinished);
}

}  // namespace
}  // namespace emberlore
