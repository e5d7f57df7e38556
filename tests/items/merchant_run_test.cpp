#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "engine/store/sqlite_preference_store.h"
#include "frame/constants.h"
#include "items/inventory.h"
#include "shared/enemy.h"
#include "support/engine_test.h"
#include "support/process.h"
#include "world/level_builder.h"
#include "world/map_template.h"

namespace emberlore {
namespace {

using testing_support::StoredNumber;

// A city of the vale and a free field beside it, where the hero is put.
struct ValeCity {
    ValeCity() {
        const engine::FileSystem files;
        const auto map = engine::json::Read<MapJson>(files.ReadAll("content/JSON/Tilemaps/map_00.json"));
        const auto enemies =
            engine::json::Read<std::vector<Enemy>>(files.ReadAll("content/JSON/Enemies/enemies_00.json"));
        level = BuildLevel(0, map, enemies, TileTypeAssignments());
        std::map<int, const Hexagon*> byIndex;
        for (const Hexagon& cell : level.hexagons) byIndex[cell.index] = &cell;
        for (const Hexagon& cell : level.hexagons) {
            if (cell.type != CellType::city) continue;
            for (const int next : cell.Neighbours()) {
                const auto field = byIndex.find(next);
                if (field != byIndex.end() && field->second->type == CellType::field &&
                    field->second->enemyIndex < 0) {
                    city = &cell;
                    beside = field->second;
                    return;
                }
            }
        }
    }
    Level level{0};
    const Hexagon* city = nullptr;
    const Hexagon* beside = nullptr;
};

std::vector<ItemPtr> Bag(const std::filesystem::path& data) {
    const Inventory inventory = engine::json::Read<Inventory>(
        engine::FileSystem().ReadAll((data / "JSON/Items/inventory.json").string()));
    return inventory.GetItemsForMerchant();
}

class MerchantRunTest : public testing_support::EngineTest {};

// A hero with gold walks into the vale's city, buys a potion and an equipment chest and looks for the chest's
// item on the sell tab; then he claims the daily chest, which waits after a restart.
TEST_F(MerchantRunTest, BuyingAPotionAChestAndTheDailyChest) {
    const ValeCity vale;
    ASSERT_NE(vale.city, nullptr);
    const engine::Vec2 start = vale.level.WorldPosition(vale.beside->Position());
    const testing_support::TempDir dir;
    // EMBERLORE_SHOTS keeps the screenshots for a look.
    const char* kept = std::getenv("EMBERLORE_SHOTS");
    const std::filesystem::path shots = kept ? std::filesystem::path(kept) : dir.path();
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    engine::SqlitePreferenceStore(data / "preferences.sqlite")
        .Commit({{"isGameStarted", 1}, {"tutorialProgress", std::string(testing_support::kPastTheNarrator)},
                 {"playerLevel", 1},
                 {"playerGold", 2000},
                 {"playerPots", 1},
                 {"positionFree", 1},
                 {"playerX", start.x},
                 {"playerY", start.y}});
    const auto run = [&](const std::string& name, const std::string& steps) {
        const std::string script = (dir.path() / (name + ".txt")).string();
        std::ofstream(script) << "wait 2s\ntap @LevelObjects/" << vale.city->index << "\nwait 2s\n"
                              << steps << "quit\n";
        const auto result = testing_support::RunGame({"--headless", "--data-dir", data.string(), "--size",
                                                      "1280x720", "--seed", "3", "--script", script});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        for (const char* trouble : {"Error", "Exception"})
            EXPECT_EQ(result.output.find(trouble), std::string::npos) << result.output;
    };
    const auto shot = [&](const std::string& name) {
        return "screenshot " + (shots / (name + ".png")).string() + "\n";
    };

    run("buy", shot("run_buy_tab") +
                   "tap @Pot/Card/BuyButton\nwait 0.5s\nswipe 770 150 770 450 1\nwait 1s\n" +
                   shot("run_chest_tile") + "tap @Treasure/Card/BuyButton\nwait 1s\n" + shot("run_chest") +
                   "tap @Buttons/Close\nwait 1s\nswipe 770 150 770 450 1\nwait 1s\n" +
                   shot("run_tier_tiles") + "tap @SellTab\nwait 0.5s\n");
    const std::vector<ItemPtr> bought = Bag(data);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_GE(bought[0]->rarity, 2);
    const int chestPrice = static_cast<int>(0.7 * Constants::GetScaledGold(400, vale.city->enemyLevelBasis));
    EXPECT_EQ(StoredNumber(data, "playerGold"), 2000 - 32 - chestPrice);
    EXPECT_EQ(StoredNumber(data, "playerPots"), 2);

    // The chest's item, alone in the bag, has the first sell tile; then the daily chest.
    run("claim", "tap @SellTab\nwait 0.5s\ntap 770 420\nwait 0.5s\n" + shot("run_sell_tile") +
                     "tap @BuyTab\nwait 0.5s\ntap @RewardedVideo/Card/BuyButton\nwait 1s\ntap "
                     "@Buttons/Close\nwait 1s\n");
    EXPECT_EQ(Bag(data).size(), 2u);

    // After a restart the chest waits: a tap on its button gives nothing.
    run("restart", "wait 1s\n" + shot("run_daily_waits") + "tap @RewardedVideo/Card/BuyButton\nwait 1s\n");
    EXPECT_EQ(Bag(data).size(), 2u);
    EXPECT_EQ(StoredNumber(data, "playerGold"), 2000 - 32 - chestPrice);
}

}  // namespace
}  // namespace emberlore
