#include "services/scores/leaderboards_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/store/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/views/view_index.h"
#include "services/scores/cloud_services_manager.h"
#include "sounds/sound_paths.h"
#include "support/fake_game_services.h"
#include "support/screen_test.h"
#include "support/sound_capture.h"
#include "support/touch.h"

namespace emberlore {
namespace {

using Board = LeaderboardController::Board;

class LeaderboardsViewTest : public testing_support::ScreenTest {
protected:
    void UseFake() {
        fake_->signedIn = true;
        engine::GameServices::Install(fake_);
    }
    LeaderboardsManager& Open() {
        CloudServicesManager::Setup();
        view_ = engine().templates().Instantiate(ViewTemplatePath(ViewIndex::leaderboards), &canvas());
        auto* manager = view_->GetComponent<LeaderboardsManager>();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    struct Shown {
        std::string label;
        bool spinning;
        bool operator==(const Shown&) const = default;
    };
    static Shown Of(engine::ui::Text* label, engine::ui::Image* spinner) {
        return {label->text, spinner->gameObject().activeInHierarchy()};
    }

    std::shared_ptr<testing_support::FakeGameServices> fake_ =
        std::make_shared<testing_support::FakeGameServices>();
    engine::GameObject* view_ = nullptr;
};

TEST_F(LeaderboardsViewTest, WithNothingStoredAndNoServiceEveryBoardSaysSoAndKeepsSpinning) {
    LeaderboardsManager& view = Open();
    Step(5);
    const Shown none{GameTexts::LeaderboardsManager::NoScoreAvailable.Value(), true};
    EXPECT_EQ(Of(view.hitStreakLabel, view.hitStreakSpinner), none);
    EXPECT_EQ(Of(view.itemLevelLabel, view.itemLevelSpinner), none);
    EXPECT_EQ(Of(view.playerLevelLabel, view.playerLevelSpinner), none);
    EXPECT_EQ(Of(view.difficultyLevelLabel, view.difficultyLevelSpinner), none);
    for (const auto* label : {view.hitStreakLabel, view.itemLevelLabel, view.playerLevelLabel,
                              view.difficultyLevelLabel})
        ExpectFitsItsBox(*label);
}

TEST_F(LeaderboardsViewTest, ShowsTheStoredRankThenTheFreshOne) {
    engine::Prefs::SetString("leaderboards", R"({"PlayerLevelScore":{"value":4,"formattedValue":"4","rank":7}})");
    UseFake();
    fake_->boards["playerLevel"] = {.succeeded = true,
                                    .localPlayer = engine::BoardEntry{.value = 6, .rank = 2, .formattedValue = "6"}};
    LeaderboardsManager& view = Open();
    EXPECT_EQ(Of(view.playerLevelLabel, view.playerLevelSpinner), (Shown{"#7 (4)", true}));
    Step(3);
    EXPECT_EQ(Of(view.playerLevelLabel, view.playerLevelSpinner), (Shown{"#2 (6)", false}));
    // No fresh entry and none stored.
    EXPECT_EQ(Of(view.hitStreakLabel, view.hitStreakSpinner),
              (Shown{GameTexts::LeaderboardsManager::NoScoreAvailable.Value(), false}));
}

TEST_F(LeaderboardsViewTest, AnAnswerAfterTheViewIsGoneIsDropped) {
    UseFake();
    fake_->boards["itemLevel"] = {.succeeded = true, .localPlayer = engine::BoardEntry{.value = 80, .rank = 3}};
    Open();
    engine::GameObject::Destroy(view_);
    Step(3);
    ASSERT_TRUE(LocalLeaderboards::Instance().ItemLevelScore);
    EXPECT_EQ(LocalLeaderboards::Instance().ItemLevelScore->rank, 3);
}

TEST_F(LeaderboardsViewTest, EachBoardsButtonSoundsAndOpensItsScreen) {
    UseFake();
    Open();
    Step(3);
    testing_support::SoundCapture sounds;
    testing_support::Tap("DifficultyLevelButton");
    Step(2);
    EXPECT_EQ(fake_->calls.back(), "Show difficultyLevel");
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{std::string(sound_paths::kButton)});
}

}  // namespace
}  // namespace emberlore
