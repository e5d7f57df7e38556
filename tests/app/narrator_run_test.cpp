#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "engine/store/sqlite_preference_store.h"
#include "shared/enemy.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/shipped_vale.h"
#include "world/level_builder.h"
#include "world/map_template.h"
#include "world/quests/quest.h"

namespace emberlore {
namespace {

constexpr int kSwordQuest = 408;
constexpr char kBox[] = "@TutorialIntro/Box";

// The cell up-left of where a fresh game puts the hero in the vale.
int UpperLeftOfTheStart() {
    const testing_support::ShippedVale vale;
    for (const NeighbourLinks::Link& link : vale.start->neighbourDictionary) {
        if (link.position == NeighbourPosition::uL) return link.index;
    }
    return -1;
}

std::string StoredText(const std::filesystem::path& data, const std::string& key) {
    const auto values = engine::SqlitePreferenceStore((data / "preferences.sqlite").string()).Load();
    const auto found = values.find(key);
    if (found == values.end()) return "<none>";
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : "<no text>";
}

// A fresh game as the player meets it: the narrator's four texts, his marked cell, the sword's quest there,
// and no narrator at the next start. EMBERLORE_SHOTS keeps the screenshots.
class NarratorRunTest : public testing_support::EngineTest {};

TEST_F(NarratorRunTest, ANewHeroIsLedToTheSwordOnceAndNeverAgain) {
    const int marked = UpperLeftOfTheStart();
    ASSERT_GE(marked, 0) << "the start has no cell up-left";
    const testing_support::TempDir dir;
    const char* kept = std::getenv("EMBERLORE_SHOTS");
    const std::filesystem::path shots = kept ? std::filesystem::path(kept) : dir.path();
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);

    const auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    const std::string script = (dir.path() / "narrator.txt").string();
    std::ofstream(script) << "wait 2s\n"
                          << shot("narrator_1.png") << "tap " << kBox << "\nwait 0.5s\n"
                          << shot("narrator_2.png") << "tap " << kBox << "\nwait 0.5s\n"
                          << shot("narrator_3.png") << "tap " << kBox << "\nwait 0.5s\n"
                          << shot("narrator_4.png") << "tap @LevelObjects/" << marked << "\nwait 3s\n"
                          << shot("narrator_sword.png") << "quit\n";
    const auto run = testing_support::RunGame(
        {"--headless", "--data-dir", data.string(), "--size", "1280x720", "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* trouble : {"Error", "Exception"})
        EXPECT_EQ(run.output.find(trouble), std::string::npos) << run.output;

    EXPECT_EQ(StoredText(data, "tutorialProgress"),
              R"({"progress":{"start":true},"tutorialCombatprogress":{"Key":0,"Value":0}})");
    // The walk ended on the sword's cell, whose quest was taken there and is told in its dialog.
    const auto taken = engine::json::Read<std::vector<QuestPtr>>(
        engine::FileSystem().ReadAll(data / "JSON/Quests/quests_00_save.json"));
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]->id, kSwordQuest);
    EXPECT_EQ(taken[0]->startingplace, marked);

    // The box is not there to tap at the next start, which the script reports as a line it cannot run.
    const std::string again = (dir.path() / "again.txt").string();
    std::ofstream(again) << "wait 2s\n" << shot("narrator_gone.png") << "tap " << kBox << "\nquit\n";
    const auto second = testing_support::RunGame(
        {"--headless", "--data-dir", data.string(), "--size", "1280x720", "--script", again});
    EXPECT_NE(second.output.find(std::string("no active object at ") + kBox), std::string::npos)
        << second.output;
    EXPECT_EQ(StoredText(data, "tutorialProgress"),
              R"({"progress":{"start":true},"tutorialCombatprogress":{"Key":0,"Value":0}})");
}

}  // namespace
}  // namespace emberlore
