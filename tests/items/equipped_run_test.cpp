/*
 * Boots the whole game twice, first with a fresh hero and then with a prepared inventory file, and
 * compares what the map, the hero and the side menu show. The enemies' token numbers and the
 * attack of the first run are the yardstick for the second, so both runs use the same preferences
 * and the same number of steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/platform/device.h"
#include "engine/render/screenshot.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/reference_scene.h"
#include "frame/views/side_menu.h"
#include "hero/char_controller.h"
#include "items/item_controller.h"
#include "support/running_game_test.h"
#include "world/hexagon_avatar.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"

namespace emberlore {
namespace {

class EquippedRunTest : public testing_support::RunningGameTest {
protected:
    // Has to run before each Boot, also after the Restart, so that both runs begin at the same
    // place with the same hero level.
    void StartInTheVale() {
        prefs::kIsGameStarted.Set(1);
        prefs::kPlayerLife.Set(1.0f);
        prefs::kPlayerLevel.Set(1);
        prefs::kActualLevel.Set(0);
    }

    // The token each enemy of the map shows, by cell.
    static std::map<int, int> Tokens() {
        std::map<int, int> tokens;
        for (const HexagonGame* cell : LevelGenerator::Instance()->HexTiles()) {
            const HexagonEnemy* figure = cell->enemyFigure();
            if (!figure || !cell->HasEnemy()) continue;
            const auto& sprites = figure->tokenSprites;
            // The position in the figure's sprite list serves as the token number, and the test
            // reads a lower one as a weaker enemy. A sprite that is not in the list would give the
            // list's size.
            const auto shown = std::ranges::find(sprites, figure->enemyToken->sprite);
            tokens[cell->hexagon().index] = static_cast<int>(shown - sprites.begin());
        }
        return tokens;
    }

    static int HeroAttack() {
        return Utility::GetGameControllerComponent<CharController>()->FullCharacter().attack;
    }

    // Does nothing unless the environment variable names a folder, so a normal run writes no
    // pictures.
    void Shoot(const std::string& name) {
        const std::string folder = engine::EnvironmentVariable("EMBERLORE_SHOTS");
        if (folder.empty()) return;
        EXPECT_TRUE(engine::SavePng(engine::RenderFrame(), fmt::format("{}/{}.png", folder, name)));
    }
};

// Six equipped pieces of level 12 and two items the player has not looked at yet, put in the data folder as a
// save would leave them: the vale's enemies look weaker than they do to a fresh hero, and the badge counts
// two.
TEST_F(EquippedRunTest, AHeroBootedWithGearSeesWeakerEnemiesAndTheNewItemsOnTheBadge) {
    StartInTheVale();
    Boot();
    Step(30);
    const std::map<int, int> fresh = Tokens();
    ASSERT_FALSE(fresh.empty());
    const int freshAttack = HeroAttack();
    Shoot("vale_fresh");
    Restart();

    Inventory::Slots equipped;
    for (size_t slot = 0; slot < Inventory::kKinds; ++slot) {
        // The slot number doubles as the item type, so each slot gets a piece of its own kind.
        equipped[slot] =
            std::make_shared<Item>(2, 12, "Stück", Translations<>{}, "", static_cast<ItemType>(slot));
    }
    const auto sword = std::make_shared<Item>(1, 3, "Schwert", Translations<>{}, "", ItemType::weapon);
    const auto cap = std::make_shared<Item>(1, 3, "Kappe", Translations<>{}, "", ItemType::helm);
    Inventory::Lists lists;
    // Lists are indexed by item type as well: 0 holds weapons and 2 helms.
    lists[0].push_back(sword);
    lists[2].push_back(cap);
    // The file must be there before the Boot that is to load it.
    WriteDataFile("JSON/Items/inventory.json", engine::json::Write(Inventory(equipped, {sword, cap}, lists)));
    StartInTheVale();
    Boot();
    Step(30);

    // Six pieces of level 12 average 12; the two level 3 items in the bag do not pull it down.
    EXPECT_EQ(HexagonGame::averageItemLevel(), 12);
    const std::map<int, int> geared = Tokens();
    ASSERT_EQ(geared.size(), fresh.size());
    int weaker = 0;
    for (const auto& [cell, token] : geared) {
        EXPECT_LE(token, fresh.at(cell)) << "cell " << cell;
        if (token < fresh.at(cell)) ++weaker;
    }
    // Without this, gear that changes nothing would pass, since equal tokens satisfy the loop
    // above.
    EXPECT_GT(weaker, 0);

    const SideMenu& sideMenu = *Utility::GetGameControllerComponent<ReferenceScene>()->sideMenu;
    ASSERT_TRUE(sideMenu.newItemDisplay->activeInHierarchy());
    EXPECT_EQ(sideMenu.newItemDisplay->GetComponentInChildren<engine::ui::Text>()->text, "2");
    EXPECT_GT(HeroAttack(), freshAttack);
    Shoot("vale_geared");
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
