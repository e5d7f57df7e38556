#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/json/json.h"
#include "engine/platform/device.h"
#include "engine/store/file_system.h"
#include "engine/store/sqlite_preference_store.h"
#include "shared/enemy.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "support/shipped_vale.h"
#include "world/level_builder.h"
#include "world/map_template.h"

namespace emberlore {
namespace {

using testing_support::RunGame;
using testing_support::TempDir;

constexpr int kSwordPlace = 529;  // where the sword glints in the grass

// The cells of a fresh vale that the narrator marks: the first step from the hero's start and, from the
// sword's place, the first enemy.
struct Marks {
    int firstStep = -1;
    int firstEnemy = -1;
};

Marks ValeMarks() {
    const testing_support::ShippedVale vale;
    const auto open = [&](int index, bool enemy) {
        const Hexagon* cell = vale.Cell(index);
        if (!cell || cell->type == CellType::impassable) return false;
        return (cell->enemyIndex >= 0) == enemy;
    };
    const auto pick = [&](const Hexagon& from, NeighbourPosition preferred, bool enemy) {
        for (const NeighbourLinks::Link& link : from.neighbourDictionary)
            if (link.position == preferred && open(link.index, enemy)) return link.index;
        for (const NeighbourLinks::Link& link : from.neighbourDictionary)
            if (open(link.index, enemy)) return link.index;
        return -1;
    };
    Marks marks;
    marks.firstStep = pick(*vale.start, NeighbourPosition::uL, false);
    if (const Hexagon* sword = vale.Cell(kSwordPlace))
        marks.firstEnemy = pick(*sword, NeighbourPosition::uR, true);
    return marks;
}

// The program on a fresh data folder, fights and dialogs skipped: the narrator's first steps, the sword's
// quest, the lesson on the inventory, the first enemy and the way to the elder, with a picture at every
// pointer (kept in EMBERLORE_SHOTS when it is set).
class NarratorLessonsRunTest : public testing_support::EngineTest {};

TEST_F(NarratorLessonsRunTest, AFreshHeroIsLedFromHisFirstStepsToTheElder) {
    const Marks marks = ValeMarks();
    ASSERT_EQ(marks.firstStep, kSwordPlace);
    ASSERT_GE(marks.firstEnemy, 0) << "no enemy beside the sword";
    const TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    engine::SqlitePreferenceStore((data / "preferences.sqlite").string())
        .Commit({{"skipCombats", 1}, {"skipDialogs", 1}});
    const std::string kept = engine::EnvironmentVariable("EMBERLORE_SHOTS");
    const std::filesystem::path shots = kept.empty() ? dir.path() : std::filesystem::path(kept);
    const auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + ".png\n"; };
    const std::string box = "tap @TutorialIntro/Box\nwait 0.6s\n";
    const std::string pointer = "tap @TutorialIntro/ClickTarget\nwait 1s\n";

    std::ostringstream steps;
    steps << "wait 3s\n" << shot("narrator_start") << box << box << box;
    // The first step leads onto the sword, and its quest ends in the weapon's reward.
    steps << "tap @LevelObjects/" << marks.firstStep << "\nwait 3s\n";
    steps << "tap @Buttons/Close\nwait 2s\n";
    steps << shot("narrator_inventory_1") << box << shot("narrator_inventory_pointer_1") << pointer
          << shot("narrator_inventory_pointer_2") << pointer << shot("narrator_inventory_pointer_3")
          << pointer << "wait 2s\n";
    steps << shot("narrator_enemy_1") << box << box << shot("narrator_enemy_marked");
    steps << "tap @LevelObjects/" << marks.firstEnemy << "\nwait 4s\n";
    steps << shot("narrator_to_elder") << box << box << box << "wait 1s\n"
          << shot("narrator_after") << "quit\n";
    const std::string script = (dir.path() / "lessons.txt").string();
    std::ofstream(script) << steps.str();

    const auto run = RunGame({"--headless", "--data-dir", data.string(), "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const engine::PreferenceValues stored =
        engine::SqlitePreferenceStore((data / "preferences.sqlite").string()).Load();
    const auto progress = stored.find("tutorialProgress");
    ASSERT_NE(progress, stored.end());
    const std::string* text = std::get_if<std::string>(&progress->second);
    ASSERT_NE(text, nullptr);
    for (const char* kind : {"start", "inventory", "enemy", "toElder"})
        EXPECT_NE(text->find(std::string("\"") + kind + "\":true"), std::string::npos)
            << kind << " in " << *text;
    for (const char* trouble : {"Error", "Exception"})
        EXPECT_EQ(run.output.find(trouble), std::string::npos) << run.output;
}

}  // namespace
}  // namespace emberlore
