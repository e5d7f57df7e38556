/*
 * Runs PlayerScore through a table of stored records and actions, covering how a streak grows,
 * unlocks steps, meets the cheat limit and ends. Each case writes a record to the preferences,
 * acts on the instance and then clears it, so that the results come from what was saved and not
 * from memory. A streak that ends may also be submitted to LocalRecords, and a suspicious one
 * leaves a warning. A separate test covers the stored text and the moment at which it is read
 * again.
 */
#include "services/scores/player_score.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/preference_store.h"
#include "services/scores/local_records.h"
#include "support/game_test.h"
#include "support/named_case.h"

namespace emberlore {
namespace {

using testing_support::CaseName;
using testing_support::GameTest;
using testing_support::NamedCase;

// One row of the table, filled by position. Apart from the result, the cheat report and the
// submitted record, the expected values describe PlayerScore after it was cleared and read again.
struct ScoreCase : NamedCase {
    const char* stored;  // under "playerScore"; empty: nothing stored
    std::function<int(PlayerScore&)> act;
    int result;
    int score;
    int lastScore;
    int highScore;
    // Steps reached but not yet claimed.
    std::vector<int> unlocked;
    std::vector<int> recentlyUnlocked;
    // Follows from the high score, not from the waiting steps: 15 gives 1, 30 gives 2, 50 gives 3,
    // and 9999 gives the full 20.
    int charisma;
    // Zero once the high score has passed the last step.
    int nextStep;
    // -1 when no step is waiting.
    int smallestWaiting;
    std::optional<int64_t> submitted;  // the hit-streak board's record
    const char* cheatReport = "";
};

int Nothing(PlayerScore&) {
    return 0;
}

// Adds one at a time, so that no step is jumped over, and returns the streak after the last
// addition.
int AddTimes(PlayerScore& record, int times) {
    int streak = 0;
    for (int i = 0; i < times; ++i) streak = record.AddScore(1);
    return streak;
}

class PlayerScoreTest : public GameTest, public testing::WithParamInterface<ScoreCase> {};

TEST_P(PlayerScoreTest, KeepsTheStreakItsStepsAndTheCheatLimit) {
    const ScoreCase& test = GetParam();
    // Stored before the first call of Instance(), which reads the preferences. An empty text
    // leaves the key unset, as on a first start.
    if (*test.stored) engine::Prefs::SetString("playerScore", test.stored);
    PlayerScore& record = PlayerScore::Instance();

    EXPECT_EQ(test.act(record), test.result);

    // What a later start reads back.
    PlayerScore::Clear();
    const PlayerScore& stored = PlayerScore::Instance();
    EXPECT_EQ(stored.Score(), test.score);
    EXPECT_EQ(stored.LastScore(), test.lastScore);
    EXPECT_EQ(stored.HighScore(), test.highScore);
    EXPECT_EQ(stored.UnlockedScores(), test.unlocked);
    EXPECT_EQ(PlayerScore::recentlyUnlocked(), test.recentlyUnlocked);
    EXPECT_EQ(stored.GetCharismaBoost(), test.charisma);
    EXPECT_EQ(stored.GetNextUnlockScore(), test.nextStep);
    EXPECT_EQ(stored.GetSmallestUnlockScore(), test.smallestWaiting);
    const std::optional<LeaderboardRecord>& board = LocalRecords::Instance().HitStreakRecord;
    // Compared first, so that a record submitted without being expected fails as well as an absent
    // one.
    EXPECT_EQ(board.has_value(), test.submitted.has_value());
    if (board && test.submitted) {
        EXPECT_EQ(board->score, *test.submitted);
    }
    if (*test.cheatReport) {
        EXPECT_EQ(logs_.Count(engine::LogType::Warning, test.cheatReport), 1);
    } else {
        // Cases without a report must not produce the warning at all.
        EXPECT_EQ(logs_.Count(engine::LogType::Warning, "Current Streak"), 0);
    }
}

// In the cheat cases, 9998 + 3 makes 10001, which is reported, cut to 9999 and still submitted,
// while 10025 is only reported and leaves no last score. Near the integer limit the sum would
// overflow, so it stops at 2147483647. There the high score rises to 9999 at once, but a single
// addition unlocks only the lowest step, 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerScoreTest,
    testing::Values(
        ScoreCase{{"NewRecord"}, "", Nothing, 0, 0, 0, 0, {}, {}, 0, 15, -1, std::nullopt},
        ScoreCase{{"FirstStep"},
                  R"({"Score":14,"HighScore":14})",
                  [](PlayerScore& r) { return r.AddScore(1); },
                  15, 15, 0, 15, {15}, {15}, 1, 30, 15, std::nullopt},
        // Under the high score nothing is unlocked; past it the high score follows, and at 125 the step is
        // reached.
        ScoreCase{{"UnderAndPastTheHighScore"},
                  R"({"Score":0,"HighScore":100,"UnlockedScores":[]})",
                  [](PlayerScore& r) {
                      const int atHigh = AddTimes(r, 100);
                      // The streak has passed 15, 30, 50 and 75, but these lie under the old high
                      // score of 100 and do not unlock again. Reaching 100 is not yet a new high
                      // score either.
                      EXPECT_TRUE(r.UnlockedScores().empty());
                      EXPECT_EQ(r.HighScore(), 100);
                      // The sum of both streaks, 100 + 125, checks the two return values in one
                      // number.
                      return atHigh + AddTimes(r, 25);
                  },
                  225, 125, 0, 125, {125}, {125}, 5, 175, 125, std::nullopt},
        ScoreCase{{"CheatLimitCutsToTheCap"},
                  R"({"Score":9998,"HighScore":9998})",
                  [](PlayerScore& r) { return r.AddScore(3); },
                  0, 0, 9999, 9999, {9999}, {9999}, 20, 0, 9999, 9999,
                  "Current Streak: 10001, High Score: 9999"},
        ScoreCase{{"FarPastTheLimitCountsNothing"},
                  R"({"Score":10024,"HighScore":9999})",
                  [](PlayerScore& r) { return r.AddScore(1); },
                  0, 0, 0, 9999, {}, {}, 20, 0, -1, std::nullopt, "Current Streak: 10025, High Score: 9999"},
        ScoreCase{{"NearTheIntegerLimit"},
                  R"({"Score":2147483646,"HighScore":0})",
                  [](PlayerScore& r) { return r.AddScore(3); },
                  0, 0, 0, 9999, {15}, {15}, 20, 0, 15, std::nullopt,
                  "Current Streak: 2147483647, High Score: 9999"},
        ScoreCase{{"DecreaseStopsAtZero"},
                  R"({"Score":4,"HighScore":4})",
                  [](PlayerScore& r) {
                      // 4 - 10 would be -6; the score stops at 0 and the high score stays at 4.
                      r.DecreaseScore(10);
                      return r.Score();
                  },
                  0, 0, 0, 4, {}, {}, 0, 15, -1, std::nullopt},
        ScoreCase{{"DecreaseFromANegativeStore"},
                  R"({"Score":-2147483647,"HighScore":4})",
                  [](PlayerScore& r) {
                      // Subtracting 10 from a number this close to the smallest int would
                      // overflow, so the negative score has to be handled before the subtraction.
                      r.DecreaseScore(10);
                      return r.Score();
                  },
                  0, 0, 0, 4, {}, {}, 0, 15, -1, std::nullopt},
        ScoreCase{{"ClaimingKeepsTheCharisma"},
                  R"({"UnlockedScores":[30,15],"HighScore":30})",
                  [](PlayerScore& r) {
                      // Takes the smallest step, 15, although the store lists 30 first. Charisma
                      // stays at 2 because the high score is still 30.
                      r.RemoveMinUnlockScore();
                      return r.GetSmallestUnlockScore();
                  },
                  30, 0, 0, 30, {30}, {}, 2, 50, 30, std::nullopt},
        // Values that are no step, a high score past the cap, and a claim with nothing waiting.
        ScoreCase{{"HostileStore"},
                  R"({"UnlockedScores":[7,7],"HighScore":20000})",
                  [](PlayerScore& r) {
                      // Three claims for two stored values, so at least the last finds nothing
                      // waiting and must do no harm.
                      for (int i = 0; i < 3; ++i) r.RemoveMinUnlockScore();
                      return r.GetUnlockIndex();
                  },
                  19, 0, 0, 20000, {}, {}, 20, 0, -1, std::nullopt},
        ScoreCase{{"FinishSubmitsTheStreak"},
                  R"({"Score":42,"HighScore":50,"UsedSecondChance":true})",
                  [](PlayerScore& r) {
                      // Moves the streak of 42 to the last score and the board, sets the score
                      // back to 0 and makes the second chance available again.
                      r.FinishScore();
                      EXPECT_FALSE(r.UsedSecondChance());
                      return r.Score();
                  },
                  0, 0, 42, 50, {}, {}, 3, 75, -1, 42},
        ScoreCase{{"UnreadableStoreIsANewRecord"},
                  "{\"Score\":",
                  [](PlayerScore& r) { return r.AddScore(1); },
                  1, 1, 0, 1, {}, {}, 0, 15, -1, std::nullopt}),
    CaseName);

class PlayerScoreStoreTest : public GameTest {};

TEST_F(PlayerScoreStoreTest, StoresItsMembersAtOnceAndRereadsAfterClear) {
    PlayerScore& record = PlayerScore::Instance();
    record.AddScore(1);
    // No save is called for: the addition itself writes the record, with its members in this
    // order.
    EXPECT_EQ(engine::Prefs::GetString("playerScore"),
              R"({"UnlockedScores":[],"Score":1,"LastScore":0,"HighScore":1,"UsedSecondChance":false})");

    // Changes the store behind the live instance, which keeps answering from memory until Clear()
    // makes the next call read again.
    engine::Prefs::SetString("playerScore", R"({"Score":40,"HighScore":40,"UnlockedScores":[15,30]})");
    EXPECT_EQ(PlayerScore::Instance().Score(), 1) << "kept until cleared";
    PlayerScore::Clear();
    EXPECT_EQ(PlayerScore::Instance().Score(), 40);
    // HitStreakRecord answers from the same stored record, so it sees the new steps too.
    EXPECT_EQ(HitStreakRecord::Current().GetSmallestUnlockScore(), 15);
}

}  // namespace
}  // namespace emberlore
