/*
 * Runs the counter widget against an in-memory streak and an in-memory supply of second chances.
 * Begin must come first in a test, since it fills both fakes and builds the counter on top of
 * them. The tests then act on the counter and compare Seen, which condenses its labels into one
 * string, and in places the values left in the fakes.
 */
#include "frame/widgets/counter.h"

#include <utility>

#include "support/screen_test.h"

namespace emberlore {
namespace {

struct FakeStreak final : HitStreak {
    static constexpr int kLimit = 9999;

    int Score() const override { return score; }
    int LastScore() const override { return lastScore; }
    // Returns the score after a possible reset: at 9998 one more point reaches the limit,
    // FinishScore moves 9999 to lastScore, and the result is 0.
    int AddScore(int points) override {
        score += points;
        if (score >= kLimit) FinishScore();
        return score;
    }
    void DecreaseScore(int points) override { score -= points; }
    void FinishScore() override {
        lastScore = std::exchange(score, 0);
        // The next streak may be saved by a second chance again.
        usedSecondChance = false;
    }
    bool UsedSecondChance() const override { return usedSecondChance; }
    void SetUsedSecondChance(bool used) override { usedSecondChance = used; }

    int score = 0;
    int lastScore = 0;
    bool usedSecondChance = false;
};

struct FakeChances final : SecondHitChances {
    int Value() const override { return left; }
    void UseSecondHitChance() override { --left; }

    int left = 0;
};

class CounterTest : public testing_support::ScreenTest {
protected:
    // May be called repeatedly in one test: every call builds another counter on the same canvas
    // and points counter_ to it. lastScore is not reset.
    void Begin(int score, int secondChances = 0) {
        streak_->score = score;
        streak_->usedSecondChance = false;
        chances_->left = secondChances;
        counter_ = &Counter::Build(canvas(), streak_, chances_);
        Step();
    }
    // What the player sees a moment later.
    std::string Seen() {
        StepSeconds(0.2);
        const engine::ui::Text& last = *counter_->lastScoreLabel;
        // The red tint is recognized by its low green part, and the last score counts as visible
        // above half opacity. Example: "0 red, Last - 13".
        const bool red = counter_->scoreLabel->color.g < 0.5f;
        return counter_->scoreLabel->text + (red ? " red" : "") +
               (last.color.a > 0.5f ? ", " + last.text : "");
    }

    std::shared_ptr<FakeStreak> streak_ = std::make_shared<FakeStreak>();
    std::shared_ptr<FakeChances> chances_ = std::make_shared<FakeChances>();
    Counter* counter_ = nullptr;
};

TEST_F(CounterTest, FollowsTheStreakThroughAFight) {
    Begin(20);
    EXPECT_EQ(Seen(), "20");
    counter_->AddScore(3);
    EXPECT_EQ(Seen(), "23");
    counter_->DecreaseScore(10);
    EXPECT_EQ(Seen(), "13 red");
    StepSeconds(1);
    EXPECT_EQ(Seen(), "13");
    counter_->FinishScore();
    EXPECT_EQ(Seen(), "0 red, Last - 13");
    counter_->AddScore(1);
    EXPECT_EQ(Seen(), "1, Last - 13");
    StepSeconds(3);
    EXPECT_EQ(Seen(), "1");
}

TEST_F(CounterTest, ShowsTheLastScoreWhenTheRecordEndsTheStreak) {
    Begin(FakeStreak::kLimit - 1);
    counter_->AddScore(1);
    EXPECT_EQ(Seen(), "0 red, Last - 9999");
}

TEST_F(CounterTest, ASecondChanceSavesALongStreakOnce) {
    struct Case {
        int score, chances, hitsTaken;
        const char* seen;
        int chancesLeft;
    };
    // A streak of 99 is too short to be saved and keeps its chance; 100 is long enough but needs a
    // chance. In the last case the first hit uses one of two chances, and the second hit ends the
    // streak although one is left.
    for (const Case& c :
         {Case{99, 1, 1, "0 red, Last - 99", 1}, Case{100, 0, 1, "0 red, Last - 100", 0},
          Case{100, 1, 1, "100, Second chance: streak saved!", 0}, Case{100, 2, 2, "0 red, Last - 100", 1}}) {
        Begin(c.score, c.chances);
        for (int hit = 0; hit < c.hitsTaken; ++hit) counter_->FinishScore();
        EXPECT_EQ(Seen(), c.seen);
        EXPECT_EQ(chances_->left, c.chancesLeft) << c.seen;
    }
}

TEST_F(CounterTest, IsHiddenAndDeafWhileDisabled) {
    // With 150 points and a chance, a counter that still listened would change the score or spend
    // the chance.
    Begin(150, 1);
    counter_->SetDisabled(true);
    EXPECT_FALSE(IsShown(counter_));
    counter_->AddScore(1);
    counter_->DecreaseScore(10);
    counter_->FinishScore();
    counter_->SetDisabled(false);
    EXPECT_TRUE(IsShown(counter_));
    EXPECT_EQ(Seen(), "150");
    EXPECT_EQ(streak_->score, 150);
    EXPECT_EQ(chances_->left, 1);
}

}  // namespace
}  // namespace emberlore
