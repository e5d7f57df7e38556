/*
 * Plays one quest from a fresh boot to the files it leaves on disk. Touches and steps drive the
 * game as a player would, with fights and dialogs skipped by preference. The live quest list shows
 * when the quest is taken and finished; after a flush, the saved quests and the inventory are read
 * back and must agree with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/platform/device.h"
#include "engine/render/screenshot.h"
#include "engine/store/file_system.h"
#include "frame/files/controller.h"
#include "frame/preference_keys.h"
#include "items/inventory.h"
#include "items/item_controller.h"
#include "support/running_game_test.h"
#include "support/touch.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"
#include "world/quest_controller.h"
#include "world/quests/quest.h"

namespace emberlore {
namespace {

constexpr int kSwordQuest = 408;

class FirstQuestRunTest : public testing_support::RunningGameTest {
protected:
    void Shoot(const std::string& name) {
        const std::string folder = engine::EnvironmentVariable("EMBERLORE_SHOTS");
        // Without a folder nothing is rendered, so ordinary runs skip the cost.
        if (folder.empty()) return;
        EXPECT_TRUE(engine::SavePng(engine::RenderFrame(), fmt::format("{}/{}.png", folder, name)));
    }

    // Null until the quest is taken, which the test uses as its condition for waiting.
    static QuestPtr Taken(int id) {
        for (const QuestPtr& quest : QuestController::Get()->questList) {
            if (quest->id == id) return quest;
        }
        return nullptr;
    }

    // The reward panel's button, once one is shown.
    static bool RewardShown() {
        // Building a touch point throws when the button cannot be found, so the exception is the
        // answer no.
        try {
            testing_support::TouchPoint{"Buttons/Close"};
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

// A fresh game: the hero walks to the sword glinting in the grass, takes the quest there, and its reward
// panel hands him a weapon. With EMBERLORE_SHOTS set, the marker and the panel are kept there.
TEST_F(FirstQuestRunTest, TheSwordInTheGrassEndsInAWeaponOnAFreshGame) {
    prefs::kSkipCombats.Set(1);
    prefs::kSkipDialogs.Set(1);
    Boot();
    Step(30);
    // The list is kept in a local because the iterator found below points into it.
    const auto cells = LevelGenerator::Instance()->HexTiles();
    const auto offering = std::ranges::find_if(cells, [](HexagonGame* cell) {
        return std::ranges::any_of(cell->quests, [](const QuestPtr& q) { return q->id == kSwordQuest; });
    });
    ASSERT_NE(offering, cells.end()) << "no cell offers the sword";
    Shoot("sword_marker");

    testing_support::Tap((*offering)->gameObject());
    // The limit is larger here than for the panel, since the hero must first walk to the cell.
    ASSERT_TRUE(engine().StepUntil([] { return Taken(kSwordQuest) != nullptr; }, 600)) << LoggedErrors();
    ASSERT_TRUE(engine().StepUntil([] { return RewardShown(); }, 120));
    Step(30);
    Shoot("sword_reward");
    testing_support::Tap("Buttons/Close");
    Step(30);
    // Saves may still be pending, so they are written out before the files are read.
    Controller::FlushSaves();

    EXPECT_TRUE(Taken(kSwordQuest)->finished);
    EXPECT_FALSE(Taken(kSwordQuest)->canceled);
    const auto saved = engine::json::Read<std::vector<QuestPtr>>(
        engine::Files::Get().ReadAll(DataPath("JSON/Quests/quests_00_save.json")));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front()->id, kSwordQuest);
    EXPECT_TRUE(saved.front()->finished);
    const auto inventory =
        engine::json::Read<Inventory>(engine::Files::Get().ReadAll(DataPath("JSON/Items/inventory.json")));
    const auto& weapons = inventory.itemLists()[static_cast<size_t>(ItemType::weapon)];
    // The weapon may lie in the list or be equipped: 1 + 0 and 0 + 1 both pass.
    EXPECT_EQ(weapons.size() + (inventory.GetEquippedItem(ItemType::weapon) ? 1 : 0), 1u);
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
