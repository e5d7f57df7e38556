/*
 * Plays a short scripted session in the real program and compares what it saved with what the item
 * and level code predicts. The test writes an inventory and preferences into a temporary data
 * folder, runs the game headless on them, then reads both back. It builds the same level and
 * inventory in its own process, which tells it where the city lies, which item is sold and at what
 * price.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

// Item level 4 and empty translations for all, so the items differ only in name, type, rarity and
// picture.
ItemPtr MakeItem(std::string name, ItemType type, int rarity, const char* image) {
    return std::make_shared<Item>(rarity, 4, std::move(name), Translations<>{}, image, type);
}

// The vale's first city cell, as a fresh game builds the vale.
const Hexagon* ValeCity(const Level& level) {
    // The result points into level.hexagons, so the level must outlive it. Null means that there
    // is no city.
    const auto city = std::ranges::find(level.hexagons, CellType::city, &Hexagon::type);
    return city == level.hexagons.end() ? nullptr : &*city;
}

class ItemViewsRunTest : public testing_support::EngineTest {};

// The program itself, on a hero standing in a city with a few items: he equips the axe from the inventory,
// then walks into the shop on his own cell and sells the first item it offers.
TEST_F(ItemViewsRunTest, EquipInTheInventoryThenSellAtTheMerchant) {
    const engine::FileSystem files;
    const auto map = engine::json::Read<MapJson>(files.ReadAll("content/JSON/Tilemaps/map_00.json"));
    const auto enemies =
        engine::json::Read<std::vector<Enemy>>(files.ReadAll("content/JSON/Enemies/enemies_00.json"));
    // The hero's position and the cell to tap are worked out from this level, so it must come out
    // the same as the one the game builds.
    const Level vale = BuildLevel(0, map, enemies, TileTypeAssignments());
    const Hexagon* city = ValeCity(vale);
    ASSERT_NE(city, nullptr) << "the vale has no city";
    const engine::Vec2 at = vale.WorldPosition(city->Position());

    const testing_support::TempDir dir;
    // EMBERLORE_SHOTS keeps the screenshots for a look.
    const char* kept = std::getenv("EMBERLORE_SHOTS");
    const std::filesystem::path shots = kept ? std::filesystem::path(kept) : dir.path();
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data / "JSON/Items");

    // Slots and lists are both indexed by item type: 0 weapon, 1 chest, 2 helm.
    Inventory::Slots equipped;
    equipped[0] = MakeItem("Schwert", ItemType::weapon, 2, "Longsword");
    equipped[1] = MakeItem("Wams", ItemType::chest, 2, "bandit");
    Inventory::Lists lists;
    lists[0] = {MakeItem("Keule", ItemType::weapon, 1, "Club"), MakeItem("Axt", ItemType::weapon, 3, "Axe")};
    lists[2] = {MakeItem("Kappe", ItemType::helm, 2, "guard")};
    Inventory inventory(equipped, {}, lists);
    std::ofstream(data / "JSON/Items/inventory.json") << engine::json::Write(inventory);
    // The store is a temporary, gone at the end of this statement and so before the game opens the
    // same file. The stream that writes the inventory above is closed in the same way.
    engine::SqlitePreferenceStore((data / "preferences.sqlite").string())
        .Commit({{"isGameStarted", 1}, {"tutorialProgress", std::string(testing_support::kPastTheNarrator)},
                 {"playerLevel", 1},
                 {"playerLife", 1.0f},
                 {"playerGold", 100},
                 {"positionFree", 1},
                 {"playerX", at.x},
                 {"playerY", at.y}});

    const std::string script = (dir.path() / "shop.txt").string();
    // The script taps objects by name, and the city by its cell index. The waits give the views
    // time to open before the next tap.
    std::ofstream(script) << "wait 2s\ntap @SideMenu/InventoryButton\nwait 1s\ntap @Weapon/Axt\nwait 1s\nscreenshot "
                          << (shots / "inventory.png").string()
                          << "\ntap @SideMenu/LevelButton\nwait 1s\ntap @LevelObjects/" << city->index
                          << "\nwait 2s\ntap @SellTab\nwait 1s\ntap @TradeButton\nwait 1s\nscreenshot "
                          << (shots / "merchant.png").string() << "\nquit\n";
    const auto run = testing_support::RunGame(
        {"--headless", "--data-dir", data.string(), "--size", "1280x720", "--script", script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The output is searched as well, because a run can log an error and still exit with 0.
    for (const char* trouble : {"Error", "Exception"})
        EXPECT_EQ(run.output.find(trouble), std::string::npos) << run.output;
    for (const char* shot : {"inventory.png", "merchant.png"}) EXPECT_TRUE(std::filesystem::exists(shots / shot));

    // What the shop offered once the axe was on: the club, the cheapest, is the one on sale first.
    inventory.EquipItem(lists[0][1], ItemType::weapon);
    const ItemPtr sold = inventory.GetItemsForMerchant().front();
    ASSERT_EQ(sold->name, "Keule");
    // The price depends on the city too, through its enemy level basis, not on the item's gold
    // value alone.
    const int price = Constants::GetScaledGold(sold->GoldValue(), city->enemyLevelBasis);  // a fresh hero's charisma is 0

    const auto saved =
        engine::json::Read<Inventory>(files.ReadAll((data / "JSON/Items/inventory.json").string()));
    ASSERT_NE(saved.GetEquippedItem(ItemType::weapon), nullptr);
    EXPECT_EQ(saved.GetEquippedItem(ItemType::weapon)->name, "Axt");
    std::vector<std::string> left;
    for (const ItemPtr& item : saved.GetItemsForMerchant()) left.push_back(item->name);
    // The club is sold, and the axe and the equipped "Wams" are not on offer. That leaves the cap
    // and the sword that the axe replaced, in the merchant's order.
    EXPECT_EQ(left, (std::vector<std::string>{"Kappe", "Schwert"}));
    // The hero started with 100 gold, so the saved amount proves that exactly one sale was paid.
    EXPECT_EQ(StoredNumber(data, "playerGold"), 100 + price);
}

}  // namespace
}  // namespace emberlore
