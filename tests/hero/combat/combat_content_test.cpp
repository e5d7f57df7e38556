#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/item_pictures.h"
#include "engine/paint/picture_library.h"
#include "frame/files/controller.h"
#include "shared/enemy.h"
#include "support/game_test.h"
#include "world/level.h"

namespace emberlore {
namespace {

using CombatContentTest = testing_support::GameTest;

// A fight shows the portrait its enemy's record names; a name without a picture would show an empty frame.
TEST_F(CombatContentTest, EveryEnemyOfTheTenListsHasItsPortrait) {
    std::vector<std::string> missing;
    for (int area = 0; area < 10; ++area) {
        const auto enemies = Controller::LoadJson(area_paths::Enemies(area), std::vector<Enemy>());
        EXPECT_FALSE(enemies.empty()) << area;
        for (const Enemy& enemy : enemies) {
            const std::string path = item_pictures::kEnemyFolder + enemy.image;
            if (!engine::Pictures().Exists(path)) missing.push_back(std::to_string(area) + ": " + path);
        }
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_TRUE(engine::Pictures().Exists(item_pictures::kElderPortrait));
}

}  // namespace
}  // namespace emberlore
