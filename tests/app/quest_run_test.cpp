/*
 * Plays a fixture quest in the real program and checks what it left on disk. The test picks two
 * quiet cells beside the start, writes the quest file and the preferences into a temporary data
 * folder, then lets a script tap through dialog, decision, payment, visit and reward. Test and
 * game share only files, so the folder must be filled before the run, and the results are read
 * back from the saves once the program has ended.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "engine/store/sqlite_preference_store.h"
#include "items/inventory.h"
#include "shared/enemy.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/shipped_vale.h"
#include "world/level_builder.h"
#include "world/map_template.h"
#include "world/quest_fixture.h"

namespace emberlore {
namespace {

using testing_support::StoredNumber;

// The vale as a fresh game builds it: the start and two quiet fields beside it.
struct ValeStart {
    ValeStart() {
        const testing_support::ShippedVale vale;
        for (const int next : vale.start->Neighbours()) {
            const Hexagon* cell = vale.Cell(next);
            // Only a plain field without enemy or blockade will do: the hero must get there by one
            // tap, with nothing but the quest to meet him.
            if (cell && cell->type == CellType::field && cell->enemyIndex < 0 && !cell->HasBlockade())
                quiet.push_back(next);
        }
    }

    std::vector<int> quiet;
};

int ItemCount(const std::filesystem::path& data) {
    const auto inventory =
        engine::json::Read<Inventory>(engine::FileSystem().ReadAll(data / "JSON/Items/inventory.json"));
    int count = 0;
    for (const auto& list : inventory.itemLists()) count += static_cast<int>(list.size());
    return count;
}

// A quest offered beside the start, played through as a player would: its dialog, the decision to pay, the
// gold, a visit to a cell and the reward; then the quest log. EMBERLORE_SHOTS keeps the screenshots.
class QuestRunTest : public testing_support::EngineTest {};

TEST_F(QuestRunTest, AQuestOfEveryViewIsPlayedToItsEndAndListedAsFinished) {
    const ValeStart vale;
    // Both cells are indexed next, so a vale with fewer than two quiet neighbours has to stop the
    // test here.
    ASSERT_GE(vale.quiet.size(), 2u);
    const int offer = vale.quiet[0];
    const int visit = vale.quiet[1];

    const testing_support::TempDir dir;
    const char* kept = std::getenv("EMBERLORE_SHOTS");
    const std::filesystem::path shots = kept ? std::filesystem::path(kept) : dir.path();
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data / "JSON/Quests");
    std::vector<QuestPtr> quests = testing_support::QuestFixture("run_quest.json");
    quests[0]->startingplace = offer;
    // The visit the quest asks for is moved to a neighbour of the start, where one scripted tap
    // and a three second wait are enough.
    quests[0]->process[3]->CastActivity<LocationActivity>()->tiles = {visit};
    std::ofstream(data / "JSON/Quests/quests_00.json") << engine::json::Write(quests);
    engine::SqlitePreferenceStore((data / "preferences.sqlite").string())
        .Commit({{"isGameStarted", 1},
                 {"tutorialProgress", std::string(testing_support::kPastTheNarrator)},
                 {"playerGold", 100},
                 {"playerLife", 1.0f},
                 {"skipCombats", 1}});

    const auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    const std::string script = (dir.path() / "quest.txt").string();
    // Each shot comes before the tap on the same screen, so quest_money.png shows the question and
    // quest_paid.png what follows Yes. The bare taps at 640 420 fit the 1280x720 window set below.
    // The temporary stream closes with this statement, so the script is complete before the game
    // starts.
    std::ofstream(script) << "wait 2s\ntap @LevelObjects/" << offer << "\nwait 3s\n"
                          << shot("quest_dialog_1.png") << "tap 640 420\nwait 0.3s\n"
                          << shot("quest_dialog_2.png") << "tap 640 420\nwait 1s\n"
                          << shot("quest_decision.png") << "tap @Choices/Choice0\nwait 1s\n"
                          << shot("quest_money.png") << "tap @Answers/Yes\nwait 0.3s\n"
                          << shot("quest_paid.png") << "wait 1.5s\ntap @LevelObjects/" << visit
                          << "\nwait 3s\n"
                          << shot("quest_reward.png") << "tap @Buttons/Close\nwait 1s\n"
                          << "tap @SideMenu/QuestsButton\nwait 1s\n"
                          << shot("quest_log_active.png") << "tap @Sheet/Finished\nwait 1s\n"
                          << shot("quest_log_finished.png") << "quit\n";
    const auto run = testing_support::RunGame(
        {"--headless", "--data-dir", data.string(), "--size", "1280x720", "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* trouble : {"Error", "Exception"})
        EXPECT_EQ(run.output.find(trouble), std::string::npos) << run.output;

    const auto saved = engine::json::Read<std::vector<QuestPtr>>(
        engine::FileSystem().ReadAll(data / "JSON/Quests/quests_00_save.json"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0]->finished);
    EXPECT_FALSE(saved[0]->canceled);
    EXPECT_EQ(saved[0]->endings, std::vector<int64_t>{51});
    // The branch of the refusal was switched off.
    EXPECT_TRUE(saved[0]->process[5]->deactivated);
    // The 100 gold stored above less the 25 paid leaves 75; a payment taken twice would leave 50.
    EXPECT_EQ(StoredNumber(data, "playerGold"), 100 - 25);
    // A new game's inventory is empty, and written first for the reward.
    EXPECT_EQ(ItemCount(data), 1);
}

}  // namespace
}  // namespace emberlore
