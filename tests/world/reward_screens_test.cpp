/*
 * Fills a reward panel in seven ways, renders each one and requires that no two pictures are
 * equal, which catches a kind of reward that leaves the panel as another kind does. The kinds run
 * one after another over the same booted map, each closed before the next opens, and the pictures
 * can be saved for viewing.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <set>

#include "engine/platform/device.h"
#include "engine/render/screenshot.h"
#include "frame/preference_keys.h"
#include "frame/views/reference_scene.h"
#include "world/map_fixture.h"
#include "world/reward_controller.h"
#include "world/reward_items.h"

namespace emberlore {
namespace {

class RewardScreensTest : public testing_support::MapTest {};

// Each kind of reward over the map. With EMBERLORE_SHOTS set, the pictures are written there, to be
// looked at by eye.
TEST_F(RewardScreensTest, EachKindOfRewardFillsThePanelItsOwnWay) {
    prefs::kIsGameStarted.Set(1);
    // Gives the loss an amount to take; with no gold it would show 0.
    prefs::kPlayerGold.Set(200);
    // One point left, so the level reward also shows its hint.
    prefs::kPlayerSkillpoints.Set(1);
    BootOn({"@.", " ..", "..", " .."});
    // A fixed item with a long name and two attributes, the same on each run, so the picture does
    // not depend on a roll.
    RewardItemServices().createItem = [](int, int, ItemType type) -> std::optional<RewardItemView> {
        return RewardItemView{.name = "Rusty helm of the marsh",
                              .color = engine::Color::Bytes(40, 120, 220),
                              .highlightColor = engine::Color::Bytes(170, 205, 255),
                              .image = "none",
                              .type = type,
                              .value = 27,
                              .attributes = {{ItemAttribute::vitality, 4}, {ItemAttribute::luck, 2}}};
    };
    // The name becomes part of the file name, as in reward_gold.png.
    const std::pair<const char*, std::function<void(RewardController&)>> kinds[] = {
        {"gold", [](RewardController& panel) { panel.RewardMoney(125, "You got gold!", false); }},
        {"loss", [](RewardController& panel) { panel.LoseMoney("You fail to escape!"); }},
        {"item", [](RewardController& panel) { panel.RewardItem(2, 8, ItemType::helm); }},
        {"level", [](RewardController& panel) { panel.RewardLevelUp(12, "Level"); }},
        {"potion", [](RewardController& panel) { panel.RewardPotion("You found a potion!"); }},
        {"life", [](RewardController& panel) { panel.RewardLife(0.25f); }},
        {"chest", [](RewardController& panel) { panel.UnlockFameChest(40); }},
    };
    const std::string shotsFolder = engine::EnvironmentVariable("EMBERLORE_SHOTS");
    // Holding whole pixel buffers in a set makes equal pictures fall together into one entry.
    std::set<std::vector<uint32_t>> pictures;
    for (const auto& [name, fill] : kinds) {
        // Opened with false, so that closing it does not ask for a change of view between two
        // pictures.
        RewardController* panel = RewardController::OpenRewardPanel(ReferenceScene::Instance()->menuCanvas.get(), false);
        fill(*panel);
        Step(3);
        const engine::Bitmap picture = engine::RenderFrame();
        pictures.insert(picture.pixels);
        if (!shotsFolder.empty()) {
            EXPECT_TRUE(engine::SavePng(picture, fmt::format("{}/reward_{}.png", shotsFolder, name)));
        }
        // Must come before the next panel opens; otherwise that one would wait in the queue and
        // this panel would be rendered again.
        panel->CloseRewardScreen();
        Step(2);
    }
    // Seven kinds must leave seven entries; six would mean that one pair matched pixel for pixel.
    EXPECT_EQ(pictures.size(), std::size(kinds)) << "two rewards look the same";
}

}  // namespace
}  // namespace emberlore
