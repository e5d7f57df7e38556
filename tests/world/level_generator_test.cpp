/*
 * Starts the game on the map screen and checks what the map does with its files: building a first
 * map, rebuilding one of another version, bringing beaten enemies back, and getting through files
 * that are damaged. A test usually prepares files or preferences, calls Boot, then looks at the
 * running cells and at what was saved. Restart ends a run, and files meant for the next one are
 * written between it and the following Boot. Tests with their own small map draw it as rows of
 * characters with MakePlan or BootOn; the others use the shipped vale.
 */
#include "world/level_generator.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <regex>

#include "support/named_case.h"

#include "engine/json/json.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "frame/app_version.h"
#include "frame/preference_keys.h"
#include "world/hexagon_avatar.h"
#include "world/hexagon_game.h"
#include "world/map_encounters.h"
#include "world/map_fixture.h"
#include "world/way_finder.h"

namespace emberlore {
namespace {

class LevelGeneratorTest : public testing_support::MapTest {
protected:
    LevelGenerator& generator() { return *LevelGenerator::Instance(); }
    Level SavedLevel() {
        // Saves may still be waiting to be written; without the flush the file could be older than
        // the running map.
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

    // The old map is the fresh one with another version and one changed cell. The change must be
    // gone after the start, while the progress beside it stays.
    Level old = fresh;
    old.versionNumber = "1.3.20";
    old.hexagons[5].type = CellType::impassable;  // what the new template changes
    LevelProgress progress;
    progress.defeatedEnemies["3"] = 2;
    // Index 999999 matches no cell of the rebuilt map, so its status has to be dropped and not
    // carried along.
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
    // With a width of 2, B is row 1, column 1, and index 4 is row 2, column 0. The index is
    // changed after MakePlan has set the enemies and before WritePlan saves the level.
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

TEST_F(LevelGeneratorTest, TheTokensFollowTheHerosItemLevelAndAreRenewedOnlyWhenItChanges) {
    int itemLevel = 0;
    // Captured by reference, so a later change of itemLevel is what the game sees at its next
    // refresh. It is set before BootOn because the first tokens depend on it.
    Encounters().averageItemLevel = [&] { return itemLevel; };
    BootOn({"@r", " .."});
    const HexagonGame& rat = CellAt(0, 1);
    HexagonEnemy& figure = *rat.enemyFigure();
    const auto token = [&]() -> engine::SpritePtr { return figure.enemyToken->sprite; };
    EXPECT_EQ(HexagonGame::averageItemLevel(), 0);
    const int weakHeroToken = rat.GetEnemy()->TokenIndex(0, rat.hexagon().enemyLevelBasis);
    // Must differ from 0, the token expected for the strong hero below; with equal indices the
    // last check would prove nothing.
    ASSERT_GT(weakHeroToken, 0);
    EXPECT_EQ(token(), figure.tokenSprites.at(static_cast<size_t>(weakHeroToken)));

    // Cleared, to see whether a refresh sets it again.
    figure.enemyToken->sprite = nullptr;
    generator().RequestRefresh();
    EXPECT_EQ(token(), nullptr) << "the same item level leaves the tokens as they are";

    itemLevel = 1000;
    generator().RequestRefresh();
    EXPECT_EQ(HexagonGame::averageItemLevel(), 1000);
    EXPECT_EQ(token(), figure.tokenSprites.at(0));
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
    // The top row has a city in column 0, signposts to area 2 in columns 1 and 3, and one to area
    // 1 in column 2. As this is row 0, its columns are also the cell indices that the savepoint
    // holds.
    BootOn({"C212", " @.."});
    // Both are set after the start, so the answer must come from their present values. The
    // savepoint holds a cell, the checkpoint an area.
    prefs::kSavepoint.Set(GetParam().savepoint);
    prefs::kCheckpoint.Set(GetParam().checkpoint);
    const HexagonGame* expected =
        GetParam().expectedColumn < 0 ? nullptr : &CellAt(0, GetParam().expectedColumn);
    EXPECT_EQ(generator().GetCheckpoint(), expected);
}

// In the first case a signpost to area 1 stands in column 2, yet the city wins. In the second, two
// signposts lead to area 2 and the first in the row is taken. Area 5 has no signpost, which gives
// no cell at all.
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
    // The hero is on index 0 and the rats are 1 to 10, so the loop below beats rats 1 to 9 and
    // leaves the tenth standing.
    MakePlan({"@rrrrrrrrrr"}, true, GetParam().area);
    for (HexagonSave& status : progress_.hexagonStatuses)
        status.enemyFinished = status.index >= 1 && status.index <= 9;
    // MakePlan has put the hero on the @ cell; this moves him onto the first beaten rat before the
    // start reads the position.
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

// Of ten rats 80 % are 8, so one of the nine has to rise; 50 % are 5, so four do. With the hero on
// rat 1 all nine stay down.
INSTANTIATE_TEST_SUITE_P(Cases, RespawnTest,
                         testing::Values(RespawnCase{"InTheVale", 0, false, 8},
                                         RespawnCase{"InHell", 9, false, 5},
                                         RespawnCase{"NeverUnderTheHero", 0, true, 9}),
                         testing_support::CaseName);

}  // namespace
}  // namespace emberlore

namespace emberlore {
namespace {

using engine::Files;

enum class GameFile { progress, savedMap, enemies };
enum class Damage {
    empty,
    truncated,
    garbage,
    wrongType,
    null,
    hugeNumber,
    deepNesting,
    folder,
    impossibleSizes
};

// The defaults describe a damaged map or enemy list: the progress is a file of its own and so
// survives, and the damaged file is moved aside.
struct DamagedFileCase : testing_support::NamedCase {
    GameFile file;
    Damage damage;
    bool goodBackup = false;  // a readable copy lies beside it
    bool keepsProgress = true;
    bool keptAside = true;
};

// Returns the text to write in place of the good one. The damages that need more than a text, a
// folder and a changed level, are made by the test itself, and for them the good text comes back
// unchanged.
std::string Spoiled(Damage damage, const std::string& good) {
    switch (damage) {
        case Damage::empty: return "";
        case Damage::truncated: return good.substr(0, good.size() / 2);
        // The length is given because the text contains a zero byte, where a plain C string would
        // end.
        case Damage::garbage: return std::string("\x7f\x00\xff garbage", 11);
        case Damage::wrongType: return R"("a text")";
        case Damage::null: return "null";
        case Damage::hugeNumber: {
            std::smatch number;
            // Looks for the first digit straight after a colon, that is the start of a number that
            // is a member's value. Numbers in quotes and negative ones do not match.
            if (!std::regex_search(good, number, std::regex(R"(:\s*(\d))"))) return good;
            const auto at = static_cast<size_t>(number.position(1));
            // The twenty nines go in front of the digit found, so the text stays well-formed: 0
            // becomes 999999999999999999990, which is beyond what 64 bits hold.
            return good.substr(0, at) + "99999999999999999999" + good.substr(at);
        }
        // Every bracket is closed, so it is the depth that a reader has to cope with; one that
        // calls itself for each level could run out of stack.
        case Damage::deepNesting: return std::string(100'000, '[') + std::string(100'000, ']');
        case Damage::folder:
        case Damage::impossibleSizes: break;
    }
    return good;
}

class DamagedFileTest : public LevelGeneratorTest, public testing::WithParamInterface<DamagedFileCase> {
protected:
    // The path comes without its ending, which callers add: .json for the file, .json_backup for
    // the copy beside it.
    static std::string PathOf(GameFile file) {
        switch (file) {
            case GameFile::progress: return area_paths::Progress(0);
            case GameFile::savedMap: return area_paths::SavedMap(0);
            case GameFile::enemies: return area_paths::Enemies(0);
        }
        return {};
    }
};

// The vale as the player left it: two cells lit, one of them stood on, one enemy beaten, three of its kind in
// all. Then one of its files is damaged, and the game started again.
TEST_P(DamagedFileTest, WhatThePlayerSavedOutlastsADamagedFile) {
    const DamagedFileCase& c = GetParam();
    Boot();
    std::vector<const HexagonGame*> fields;
    const HexagonGame* beaten = nullptr;
    // Takes the first two fields without an enemy and the first enemy that is not elite. Negative
    // indices are the hull and are passed over.
    for (const HexagonGame* cell : generator().HexTiles()) {
        if (cell->hexagon().index < 0) continue;
        if (!cell->NormalEnemy && cell->hexagon().type == CellType::field && fields.size() < 2)
            fields.push_back(cell);
        if (cell->NormalEnemy && !cell->NormalEnemy->elite && !beaten) beaten = cell;
    }
    ASSERT_EQ(fields.size(), 2u);
    ASSERT_NE(beaten, nullptr);
    const int lit = fields[0]->hexagon().index;
    const int stoodOn = fields[1]->hexagon().index;
    const int down = beaten->hexagon().index;
    const std::string killed = std::to_string(beaten->NormalEnemy->id);
    Controller::FlushSaves();
    const Level saved = SavedLevel();
    Restart();

    LevelProgress progress;
    progress.defeatedEnemies[killed] = 3;
    for (const Hexagon& cell : saved.hexagons) {
        progress.hexagonStatuses.push_back({.index = cell.index,
                                            .enemyFinished = cell.index == down,
                                            .accessible = cell.index == lit || cell.index == stoodOn,
                                            .visited = cell.index == stoodOn});
    }
    WriteDataFile(area_paths::Progress(0) + ".json", engine::json::Write(progress));
    const std::string file = DataPath(PathOf(c.file) + ".json");
    std::string good = engine::json::Write(saved);
    if (c.file == GameFile::progress) good = engine::json::Write(progress);
    // The shipped list is the good text here, and it is also what the map must fall back on.
    if (c.file == GameFile::enemies) good = *engine::Resources::ReadText(area_paths::Enemies(0));
    std::string spoiled = Spoiled(c.damage, good);
    // This text is well-formed JSON of the right type; only the row count is out of range. The
    // file is rejected for its values, and the case table expects it not to be kept aside.
    if (c.damage == Damage::impossibleSizes) {
        Level impossible = saved;
        impossible.rows = 20'000;
        spoiled = engine::json::Write(impossible);
    }
    if (c.damage == Damage::folder) {
        // The file has to go first, since a folder cannot have the name of an existing file.
        // Writing a file inside creates the folder.
        Files::Get().Delete(file);
        WriteDataFile(PathOf(c.file) + ".json/inside", "");
    } else {
        WriteDataFile(PathOf(c.file) + ".json", spoiled);
    }
    if (c.goodBackup) WriteDataFile(PathOf(c.file) + ".json_backup", good);
    Boot();

    // One lookup asks the running map, the other the saved progress, and both must agree with the
    // case. An index that is not found gives a status with its flags false, so a check that wants
    // a flag set fails without a crash.
    const auto found = [&](int index) {
        const HexagonGame* cell = generator().GetHexagonFromIndex(index);
        return cell ? cell->hexagonSave() : HexagonSave{.index = -1};
    };
    const LevelProgress after = SavedProgress();
    const auto savedStatus = [&](int index) {
        const auto status = std::ranges::find(after.hexagonStatuses, index, &HexagonSave::index);
        return status == after.hexagonStatuses.end() ? HexagonSave{.index = -1} : *status;
    };
    const std::function<HexagonSave(int)> lookups[] = {found, savedStatus};
    for (const auto& status : lookups) {
        // With the progress lost nothing is claimed about lit cells, but the beaten enemy must
        // stand again.
        if (c.keepsProgress) {
            EXPECT_TRUE(status(lit).accessible);
            EXPECT_TRUE(status(stoodOn).accessible && status(stoodOn).visited);
        }
        EXPECT_EQ(status(down).enemyFinished, c.keepsProgress);
    }
    const int* kills = after.defeatedEnemies.Find(killed);
    EXPECT_EQ(kills ? *kills : 0, c.keepsProgress ? 3 : 0);
    EXPECT_TRUE(generator().GetHexagonFromIndex(down)->NormalEnemy.has_value()) << "the enemies are in place";

    const std::string aside = file + "_damaged_2024_03_09_120100";  // the restart moved the clock on
    if (c.keptAside && c.damage == Damage::folder) {
        EXPECT_TRUE(Files::Get().DirectoryExists(aside));
    } else if (c.keptAside) {
        EXPECT_EQ(Files::Get().ReadAll(aside), spoiled);
    }
    EXPECT_EQ(logs_.Count(engine::LogType::Error, "it is kept as " + aside), c.keptAside ? 1 : 0);
    if (c.damage == Damage::impossibleSizes) {
        EXPECT_EQ(logs_.Count(engine::LogType::Error, "sizes no map can have"), 1);
    }
    if (c.goodBackup) {
        EXPECT_EQ(Files::Get().ReadAll(file + "_backup"), good) << "the copy stays";
    }
}

constexpr auto kProgress = GameFile::progress;
constexpr auto kSavedMap = GameFile::savedMap;
constexpr auto kEnemies = GameFile::enemies;

// The flags after the damage are goodBackup, keepsProgress and keptAside. The progress is lost
// only where its own file is damaged and no good copy lies beside it; a damaged map or enemy list
// costs the player nothing that was saved.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFileTest,
    testing::Values(
        DamagedFileCase{{"EmptyProgress"}, kProgress, Damage::empty, false, false},
        DamagedFileCase{{"TruncatedProgress"}, kProgress, Damage::truncated, false, false},
        DamagedFileCase{{"GarbageProgress"}, kProgress, Damage::garbage, false, false},
        DamagedFileCase{{"ProgressOfAnotherType"}, kProgress, Damage::wrongType, false, false},
        DamagedFileCase{{"NullProgress"}, kProgress, Damage::null, false, false},
        DamagedFileCase{{"ProgressWithAHugeNumber"}, kProgress, Damage::hugeNumber, false, false},
        DamagedFileCase{{"DeeplyNestedProgress"}, kProgress, Damage::deepNesting, false, false},
        DamagedFileCase{{"AFolderForTheProgress"}, kProgress, Damage::folder, false, false},
        DamagedFileCase{{"TruncatedProgressWithAGoodBackup"}, kProgress, Damage::truncated, true},
        DamagedFileCase{{"EmptySavedMap"}, kSavedMap, Damage::empty},
        DamagedFileCase{{"TruncatedSavedMap"}, kSavedMap, Damage::truncated},
        DamagedFileCase{{"GarbageSavedMap"}, kSavedMap, Damage::garbage},
        DamagedFileCase{{"SavedMapOfAnotherType"}, kSavedMap, Damage::wrongType},
        DamagedFileCase{{"NullSavedMap"}, kSavedMap, Damage::null},
        DamagedFileCase{{"SavedMapWithAHugeNumber"}, kSavedMap, Damage::hugeNumber},
        DamagedFileCase{{"DeeplyNestedSavedMap"}, kSavedMap, Damage::deepNesting},
        DamagedFileCase{{"AFolderForTheSavedMap"}, kSavedMap, Damage::folder},
        DamagedFileCase{
            {"SavedMapOfImpossibleSizes"}, kSavedMap, Damage::impossibleSizes, false, true, false},
        DamagedFileCase{{"EmptyEnemyList"}, kEnemies, Damage::empty},
        DamagedFileCase{{"TruncatedEnemyList"}, kEnemies, Damage::truncated},
        DamagedFileCase{{"GarbageEnemyList"}, kEnemies, Damage::garbage},
        DamagedFileCase{{"EnemyListOfAnotherType"}, kEnemies, Damage::wrongType},
        DamagedFileCase{{"NullEnemyList"}, kEnemies, Damage::null},
        DamagedFileCase{{"EnemyListWithAHugeNumber"}, kEnemies, Damage::hugeNumber},
        DamagedFileCase{{"DeeplyNestedEnemyList"}, kEnemies, Damage::deepNesting},
        DamagedFileCase{{"AFolderForTheEnemyList"}, kEnemies, Damage::folder}),
    testing_support::CaseName);

// Nothing to fall back on: the built-in list is broken as well.
TEST_F(LevelGeneratorTest, AMapIsNotSavedFromAnEnemyListThatCannotBeReadAndIsBuiltOnceItCan) {
    Boot();
    Controller::FlushSaves();
    const Level saved = SavedLevel();
    Restart();
    const std::string progressFile = DataPath(area_paths::Progress(0) + ".json");
    const std::string progressBefore = Files::Get().ReadAll(progressFile);
    // Without the saved map the next start has to build it from the template, and for that it
    // needs the enemies.
    Files::Get().Delete(DataPath(area_paths::SavedMap(0) + ".json"));
    // The shipped content, as links to its files.
    const std::filesystem::path content = engine::Resources::Folder();
    std::filesystem::create_directories(DataPath("content"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        const std::filesystem::path copy = DataPath("content") / entry.path().lexically_relative(content);
        if (entry.is_directory()) {
            std::filesystem::create_directories(copy);
        } else {
            std::filesystem::create_symlink(entry.path(), copy);
        }
    }
    // The link is removed before the broken list is written, as writing through it could change
    // the shipped file.
    Files::Get().Delete(DataPath("content/" + area_paths::Enemies(0) + ".json"));
    WriteDataFile("content/" + area_paths::Enemies(0) + ".json", "[{");
    engine::Resources::SetFolder(DataPath("content"));
    Boot();

    EXPECT_EQ(generator().HexTiles().size(), saved.hexagons.size()) << "the map is there to play";
    Controller::FlushSaves();
    // A cell without an enemy counts as cleared, so saving now would record as beaten what merely
    // could not be read. Neither the map nor the progress may be written.
    EXPECT_FALSE(Controller::JsonExists(area_paths::SavedMap(0)));
    EXPECT_EQ(Files::Get().ReadAll(progressFile), progressBefore);
    EXPECT_EQ(logs_.Count(engine::LogType::Error, "the map is built without enemies and not saved"), 1);

    Restart();  // with the list as shipped
    Boot();
    EXPECT_EQ(SavedLevel().hexagons.size(), saved.hexagons.size());
    int enemies = 0;
    for (const HexagonGame* cell : generator().HexTiles()) enemies += cell->NormalEnemy ? 1 : 0;
    EXPECT_GT(enemies, 0);
}

TEST_F(LevelGeneratorTest, AStoredAreaThatIsNoAreaShowsTheVale) {
    for (const int area : {-1, 10, 99}) {
        SCOPED_TRACE(area);
        prefs::kActualLevel.Set(area);
        Boot();
        EXPECT_EQ(generator().level.LevelIndex, 0);
        EXPECT_FALSE(generator().HexTiles().empty());
        EXPECT_EQ(logs_.Count(engine::LogType::Error, fmt::format("The stored area {} is no area", area)), 1);
        Controller::FlushSaves();
        // The list is compared in full, so no file may have been made for the area that does not
        // exist. The vale's files from an earlier round carry the same names.
        EXPECT_THAT(Files::Get().ListFilesRecursive(DataPath("JSON/Tilemaps")),
                    testing::ElementsAre(DataPath("JSON/Tilemaps/map_00_progress.json"),
                                         DataPath("JSON/Tilemaps/map_00_save.json")));
        Restart();
    }
}

}  // namespace
}  // namespace emberlore
