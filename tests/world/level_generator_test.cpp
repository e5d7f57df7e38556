#include "world/level_generator.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

#include "engine/json/json.h"
#include "frame/app_version.h"
#include "frame/preference_keys.h"
#include "world/hexagon_game.h"
#include "world/map_fixture.h"
#include "world/way_finder.h"

namespace emberlore {
namespace {

class LevelGeneratorTest : public testing_support::MapTest {
protected:
    LevelGenerator& generator() { return *LevelGenerator::Instance(); }
    Level SavedLevel() {
        Controller::FlushSaves();
        return Controller::LoadJson(area_paths::SavedMap(0), Level(0));
    }
};

TEST_F(LevelGeneratorTest, AFirstVisitBuildsTheMapFromItsTemplateAndSavesIt) {
    Boot();
    const Level saved = SavedLevel();
    EXPECT_EQ(saved.versionNumber, kGameVersion);
    ASSERT_EQ(saved.hexagons.size(), generator().level.hexagons.size());

    // Every cell has a scene cell named by its index, the hull too, in the order of the map.
    ASSERT_EQ(generator().HexTiles().size(), saved.hexagons.size());
    const engine::GameObject* cells = generator().gameObject().FindChild("LevelObjects");
    ASSERT_NE(cells, nullptr);
    for (size_t i = 0; i < saved.hexagons.size(); ++i) {
        const HexagonGame* cell = generator().HexTiles()[i];
        EXPECT_EQ(cell->gameObject().parent(), cells);
        EXPECT_EQ(cell->gameObject().name(), std::to_string(saved.hexagons[i].index));
        EXPECT_EQ(generator().GetHexagonFromIndex(saved.hexagons[i].index), cell);
    }
    EXPECT_LT(generator().levelProgress.hexagonStatuses.size(), saved.hexagons.size())
        << "the hull gets its statuses when the map is next read";
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(LevelGeneratorTest, AMapOfAnotherVersionIsRebuiltKeepingWhatThePlayerDid) {
    Boot();
    const Level fresh = SavedLevel();
    const int kept = fresh.hexagons[5].index;
    Restart();

    Level old = fresh;
    old.versionNumber = "1.3.20";
    old.hexagons[5].type = CellType::impassable;  // what the new template changes
    LevelProgress progress;
    progress.defeatedEnemies["3"] = 2;
    progress.hexagonStatuses = {{.index = 999999, .visited = true},  // a cell that is gone
                                {.index = kept, .enemyFinished = true, .accessible = true, .visited = true}};
    WriteDataFile(area_paths::SavedMap(0) + ".json", engine::json::Write(old));
    WriteDataFile(area_paths::Progress(0) + ".json", engine::json::Write(progress));
    Boot();

    EXPECT_EQ(SavedLevel().versionNumber, kGameVersion);
    EXPECT_EQ(generator().level.hexagons[5].type, fresh.hexagons[5].type);
    const HexagonSave& status = generator().GetHexagonFromIndex(kept)->hexagonSave();
    EXPECT_TRUE(status.accessible && status.visited);
    EXPECT_EQ(*generator().levelProgress.defeatedEnemies.Find("3"), 2);
    EXPECT_EQ(generator().levelProgress.hexagonStatuses.size(), fresh.hexagons.size())
        << "the rebuilt map's hull has its statuses at once";
    EXPECT_EQ(std::ranges::count(generator().levelProgress.hexagonStatuses, 999999, &HexagonSave::index), 0);
}

TEST_F(LevelGeneratorTest, EnemiesComeFromTheListAndABadIndexLeavesTheCellEmpty) {
    MakePlan({"@r", " .B", ".."});
    for (Hexagon& cell : level_.hexagons) {
        if (cell.index == 4) cell.enemyIndex = 500;  // past the list
    }
    WritePlan();
    Boot();

    EXPECT_EQ(CellAt(0, 1).NormalEnemy->id, 1);
    EXPECT_TRUE(CellAt(0, 1).HasEnemy());
    EXPECT_TRUE(CellAt(1, 1).HasBlockade());
    EXPECT_FALSE(CellAt(1, 1).IsAccessible(true));
    EXPECT_FALSE(CellAt(2, 0).HasEnemy());
    EXPECT_FALSE(CellAt(2, 0).NormalEnemy.has_value());
    EXPECT_TRUE(CellAt(1, 0).hexagonSave().enemyFinished) << "a cell without enemy counts as cleared";
    EXPECT_EQ(generator().CellsWithEnemy(1).size(), 1u);
}

TEST_F(LevelGeneratorTest, ALinkToACellThatIsNotThereIsLoggedAndLeftOut) {
    MakePlan({"@.", " .."});
    level_.hexagons[0].SetNeighbour(4242, NeighbourPosition::b);
    WritePlan();
    Boot();

    EXPECT_EQ(logs_.Count(engine::LogType::Error, "links to cells that are not there"), 1);
    for (const HexagonGame* neighbour : WayFinder::GetNeighbours(CellAt(0, 0))) EXPECT_NE(neighbour, nullptr);
}

struct CheckpointCase : testing_support::NamedCase {
    int savepoint;  // -1: none; else the column of the top row
    int checkpoint;
    int expectedColumn;  // -1: none
};

class CheckpointTest : public LevelGeneratorTest, public testing::WithParamInterface<CheckpointCase> {};

TEST_P(CheckpointTest, TheReturnCellIsTheLastCityElseTheWayBack) {
    BootOn({"C212", " @.."});
    prefs::kSavepoint.Set(GetParam().savepoint);
    prefs::kCheckpoint.Set(GetParam().checkpoint);
    const HexagonGame* expected =
        GetParam().expectedColumn < 0 ? nullptr : &CellAt(0, GetParam().expectedColumn);
    EXPECT_EQ(generator().GetCheckpoint(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckpointTest,
                         testing::Values(CheckpointCase{"TheCityLastReached", 0, 1, 0},
                                         CheckpointCase{"TheFirstSignpostBack", -1, 2, 1},
                                         CheckpointCase{"NoSignpostBack", -1, 5, -1}),
                         testing_support::CaseName);

}  // namespace
}  // namespace emberlore

namespace emberlore {
namespace {

struct RespawnCase : testing_support::NamedCase {
    int area;
    bool heroOnABeatenOne;
    int stayDefeated;
};

class RespawnTest : public LevelGeneratorTest, public testing::WithParamInterface<RespawnCase> {};

// Ten rats, nine of them beaten: showing the map brings back enough that at most 80 % (in hell 50 %) stay
// down. The one on the hero's own cell is never brought back, even when that leaves more down than the share.
TEST_P(RespawnTest, BeatenEnemiesComeBackUntilTheirShareIsLeft) {
    MakePlan({"@rrrrrrrrrr"}, true, GetParam().area);
    for (HexagonSave& status : progress_.hexagonStatuses)
        status.enemyFinished = status.index >= 1 && status.index <= 9;
    if (GetParam().heroOnABeatenOne) {
        const engine::Vec2 at = level_.WorldPosition({0, 1});
        prefs::kPlayerX.Set(at.x);
        prefs::kPlayerY.Set(at.y);
    }
    WritePlan();
    Boot();

    int defeated = 0;
    for (int column = 1; column <= 10; ++column)
        defeated += CellAt(0, column).hexagonSave().enemyFinished ? 1 : 0;
    EXPECT_EQ(defeated, GetParam().stayDefeated);
    if (GetParam().heroOnABeatenOne) {
        EXPECT_TRUE(CellAt(0, 1).hexagonSave().enemyFinished);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RespawnTest,
                         testing::Values(RespawnCase{"InTheVale", 0, false, 8},
                                         RespawnCase{"InHell", 9, false, 5},
                                         RespawnCase{"NeverUnderTheHero", 0, true, 9}),
                         testing_support::CaseName);

}  // namespace
}  // namespace emberlore
