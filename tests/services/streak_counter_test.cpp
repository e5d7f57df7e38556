/*
 * Runs the fight's hit counter against the stored streak record and checks that the streak and its
 * one second chance outlive a restart. The counter takes the running streak when it is built and
 * writes back through the record, and PlayerScore shows what was kept. After each restart a new
 * counter has to be built, as the old one belongs to the ended game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frame/widgets/counter.h"
#include "services/scores/player_score.h"
#include "support/game_test.h"

namespace emberlore {
namespace {

struct Chances final : SecondHitChances {
    int Value() const override { return left; }
    void UseSecondHitChance() override { --left; }
    int left = 0;
};

// The fight's counter on the stored record, as a fight builds it.
class StreakCounterTest : public testing_support::GameTest {
protected:
    Counter& NewCounter() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        Counter& counter = Counter::Build(*canvas, HitStreakRecord::Current().RunningStreak(), chances_);
        Step();
        return counter;
    }

    // Shared with the counter, so a test can set the number left and see whether the counter used
    // one.
    std::shared_ptr<Chances> chances_ = std::make_shared<Chances>();
};

TEST_F(StreakCounterTest, AStreakSurvivesARestart) {
    Counter& counter = NewCounter();
    counter.AddScore(3);
    counter.AddScore(1);
    Restart();
    Counter& next = NewCounter();
    EXPECT_EQ(next.scoreLabel->text, "4");
    next.AddScore(1);
    EXPECT_EQ(PlayerScore::Instance().Score(), 5);
    EXPECT_EQ(PlayerScore::Instance().HighScore(), 5);
}

// 99 lies just below the limit and is lost without touching the chance; 100 is kept and uses it
// up.
TEST_F(StreakCounterTest, ASecondChanceSavesAStreakFrom100OnOnceEvenOverARestart) {
    for (const int streak : {99, 100}) {
        SCOPED_TRACE(streak);
        engine::Prefs::SetString("playerScore", R"({"Score":)" + std::to_string(streak) + "}");
        // Drops the loaded score so that the record just stored is read.
        PlayerScore::Clear();
        chances_->left = 1;
        NewCounter().FinishScore();
        const bool saved = streak >= PlayerScore::secondChanceMinValue;
        EXPECT_EQ(PlayerScore::Instance().Score(), saved ? streak : 0);
        EXPECT_EQ(PlayerScore::Instance().UsedSecondChance(), saved);
        EXPECT_EQ(chances_->left, saved ? 0 : 1);
        if (!saved) continue;

        // The used mark must survive the restart: although a chance is available again, the same
        // streak now ends, moves to the last score and clears the mark, leaving the chance
        // unspent.
        Restart();
        chances_->left = 1;
        NewCounter().FinishScore();
        EXPECT_EQ(PlayerScore::Instance().Score(), 0);
        EXPECT_EQ(PlayerScore::Instance().LastScore(), streak);
        EXPECT_FALSE(PlayerScore::Instance().UsedSecondChance());
        EXPECT_EQ(chances_->left, 1);
    }
}

}  // namespace
}  // namespace emberlore
