#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <variant>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "engine/store/sqlite_preference_store.h"
#include "frame/constants.h"
#include "items/inventory.h"
#include "items/skin_collection.h"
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

// A hero on the field beside the vale's city, in a data folder of his own. Each run walks into the city
// first.
class MerchantRunTest : public testing_support::EngineTest {
protected:
    MerchantRunTest() {
        // EMBERLORE_SHOTS keeps the screenshots for a look.
        const char* kept = std::getenv("EMBERLORE_SHOTS");
        shots_ = kept ? std::filesystem::path(kept) : dir_.path();
        std::filesystem::create_directories(data_);
    }
    void StoreHero(int level, int gold, int pots) {
        const engine::Vec2 start = vale_.level.WorldPosition(vale_.beside->Position());
        engine::SqlitePreferenceStore(data_ / "preferences.sqlite")
            .Commit({{"isGameStarted", 1},
                     {"tutorialProgress", std::string(testing_support::kPastTheNarrator)},
                     {"playerLevel", level},
                     {"playerGold", gold},
                     {"playerPots", pots},
                     {"positionFree", 1},
                     {"playerX", start.x},
                     {"playerY", start.y}});
    }
    void Run(const std::string& name, const std::string& steps) {
        const std::string script = (dir_.path() / (name + ".txt")).string();
        std::ofstream(script) << "wait 2s\ntap @LevelObjects/" << vale_.city->index << "\nwait 2s\n"
                              << steps << "quit\n";
        const auto result = testing_support::RunGame({"--headless", "--data-dir", data_.string(), "--size",
                                                      "1280x720", "--seed", "3", "--script", script});
        EXPECT_EQ(result.exitCode, 0) << result.output;
        for (const char* trouble : {"Error", "Exception"})
            EXPECT_EQ(result.output.find(trouble), std::string::npos) << result.output;
    }
    std::string Shot(const std::string& name) const {
        return "screenshot " + (shots_ / (name + ".png")).string() + "\n";
    }

    const ValeCity vale_;
    const testing_support::TempDir dir_;
    std::filesystem::path shots_;
    const std::filesystem::path data_ = dir_.path() / "data";
};

// A hero with gold walks into the vale's city, buys a potion and an equipment chest and looks for the chest's
// item on the sell tab; then he claims the daily chest, which waits after a restart.
TEST_F(MerchantRunTest, BuyingAPotionAChestAndTheDailyChest) {
    ASSERT_NE(vale_.city, nullptr);
    StoreHero(1, 2000, 1);
    Run("buy", Shot("run_buy_tab") +
                   "tap @Pot/Card/BuyButton\nwait 0.5s\nswipe 770 150 770 450 1\nwait 1s\n" +
                   Shot("run_chest_tile") + "tap @Treasure/Card/BuyButton\nwait 1s\n" + Shot("run_chest") +
                   "tap @Buttons/Close\nwait 1s\nswipe 770 150 770 450 1\nwait 1s\n" +
                   Shot("run_tier_tiles") + "tap @SellTab\nwait 0.5s\n");
    const std::vector<ItemPtr> bought = Bag(data_);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_GE(bought[0]->rarity, 2);
    const int chestPrice = static_cast<int>(0.7 * Constants::GetScaledGold(400, vale_.city->enemyLevelBasis));
    EXPECT_EQ(StoredNumber(data_, "playerGold"), 2000 - 32 - chestPrice);
    EXPECT_EQ(StoredNumber(data_, "playerPots"), 2);

    // The chest's item, alone in the bag, has the first sell tile; then the daily chest.
    Run("claim", "tap @SellTab\nwait 0.5s\ntap 770 420\nwait 0.5s\n" + Shot("run_sell_tile") +
                     "tap @BuyTab\nwait 0.5s\ntap @RewardedVideo/Card/BuyButton\nwait 1s\ntap "
                     "@Buttons/Close\nwait 1s\n");
    EXPECT_EQ(Bag(data_).size(), 2u);

    // After a restart the chest waits: a tap on its button gives nothing.
    Run("restart", "wait 1s\n" + Shot("run_daily_waits") + "tap @RewardedVideo/Card/BuyButton\nwait 1s\n");
    EXPECT_EQ(Bag(data_).size(), 2u);
    EXPECT_EQ(StoredNumber(data_, "playerGold"), 2000 - 32 - chestPrice);
}

SkinCollection StoredSkins(const std::filesystem::path& data) {
    const engine::PreferenceValues values =
        engine::SqlitePreferenceStore((data / "preferences.sqlite").string()).Load();
    const auto found = values.find("skins");
    const std::string* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? SkinCollection::ReadTolerantly(*text) : SkinCollection{};
}

// Taps every tile's button of the skin shop in view, scrolling the list down a screen at a time: the unlocked
// skins' buttons wear them, the locked ones' do nothing without a credit.
std::string TapAllSkinButtons() {
    std::string steps;
    for (int screen = 0; screen < 9; ++screen) {
        for (int y = 80; y <= 560; y += 30) {
            for (const int x : {244, 500, 756, 1012})
                steps += "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
        }
        steps += "swipe 628 120 628 520 1.5\nwait 1s\n";
    }
    return steps;
}

// A hero of level 10 who never opened the skin shop takes the merchant's way to it, opens five skins, wears
// one and goes back to the map in it; after a restart he still wears it and has no credit left.
TEST_F(MerchantRunTest, OpeningFiveSkinsAndWearingOne) {
    ASSERT_NE(vale_.city, nullptr);
    StoreHero(10, 0, 0);
    const std::string toTheShop =
        "swipe 770 150 770 650 0.5\nwait 0.5s\nswipe 770 150 770 650 0.5\nwait 0.5s\n"
        "swipe 770 150 770 650 0.5\nwait 1s\ntap @Skins/Card/BuyButton\nwait 1s\n";
    std::string opening = toTheShop + Shot("skins_shop");
    for (int i = 0; i < 5; ++i) {
        opening += "tap @BuySkinItem/OpenButton\nwait 1s\n" + (i == 0 ? Shot("skins_popup") : "") +
                   "tap 640 80\nwait 0.5s\n";
    }
    Run("open",
        opening + Shot("skins_opened") + "swipe 770 150 770 650 0.5\nwait 1s\n" + Shot("skins_lower"));
    const SkinCollection opened = StoredSkins(data_);
    EXPECT_EQ(opened.Credits.size(), 5u);
    EXPECT_TRUE(opened.GetAvailableCredits().empty());
    EXPECT_EQ(opened.UnlockedSkins.size(), 6u);

    Run("wear", toTheShop + TapAllSkinButtons() + Shot("skins_worn") +
                    "tap @SkinShop/Sheet/Close\nwait 1s\ntap @SideMenu/LevelButton\nwait 2s\n" +
                    Shot("skins_on_the_map"));
    const CombatSkin worn = StoredSkins(data_).EquippedSkin;
    EXPECT_NE(worn, CombatSkin::banditPlayer);
    EXPECT_TRUE(opened.IsUnlocked(worn)) << CombatSkinName(worn);

    // The city's merchant opens on arrival; the map shows him again once he is left.
    Run("restart", "tap @SideMenu/LevelButton\nwait 2s\n" + Shot("skins_after_restart"));
    const SkinCollection restarted = StoredSkins(data_);
    EXPECT_EQ(restarted.EquippedSkin, worn);
    EXPECT_EQ(restarted.Credits.size(), 5u) << "no credit is granted twice";
    EXPECT_TRUE(restarted.GetAvailableCredits().empty());
}

}  // namespace
}  // namespace emberlore
