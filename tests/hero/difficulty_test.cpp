/*
 * Checks how the stored difficulty record changes with won fights and chosen levels, and how its
 * level becomes bonuses and text. The record in the preferences is the state that calls share: a
 * test writes it with Store, acts on what GetDifficulty returns, then calls GetDifficulty again to
 * see what was saved. Stored records may name just some members, and the others take their
 * defaults.
 */
#include "hero/difficulty.h"

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "engine/text/format.h"
#include "frame/preference_keys.h"
#include "hero/difficulty_views.h"
#include "shared/language_settings.h"
#include "support/game_test.h"

namespace emberlore {
namespace {

using DifficultyTest = testing_support::GameTest;

// Takes the members without the outer braces and replaces the whole record, so whatever is left
// out falls back to its default, such as an automatic increase that is on.
void Store(const std::string& members) {
    prefs::kDifficulty.Set("{" + members + "}");
}

// A win counts when the area is at least the furthest one, the hero has level 5 and the automatic
// increase is on. Winning in area 4 with a furthest area of 3 raises that to 4 and counts at once;
// with the increase off the area still rises but the progress stays 0.
TEST_F(DifficultyTest, WonFightsCountOnlyInTheFurthestAreaFromLevelFive) {
    const struct {
        const char* name;
        int area, maxArea, heroLevel;
        bool autoIncrement;
        int progress, maxAreaAfter;
    } cases[] = {
        {"below the furthest area", 2, 3, 5, true, 0, 3},
        {"hero level 4", 3, 3, 4, true, 0, 3},
        {"hero level 5", 3, 3, 5, true, 1, 3},
        {"a new furthest area", 4, 3, 5, true, 1, 4},
        {"automatic increase off", 4, 3, 5, false, 0, 4},
    };
    for (const auto& c : cases) {
        prefs::kActualLevel.Set(c.area);
        prefs::kPlayerLevel.Set(c.heroLevel);
        Store(engine::Format(R"("MaxArea":{0},"AutoIncrement":{1})", c.maxArea,
                             c.autoIncrement ? "true" : "false"));
        Difficulty::GetDifficulty().AddProgress();
        const Difficulty after = Difficulty::GetDifficulty();
        EXPECT_EQ(after.Progress(), c.progress) << c.name;
        EXPECT_EQ(after.MaxArea(), c.maxAreaAfter) << c.name;
    }
}

TEST_F(DifficultyTest, TheLastFightOfAStepUnlocksTheNextLevel) {
    // Below hero level 5 the win would not count. At difficulty 9 the tenth win completes the
    // step, so a stored progress of 9 is one short.
    prefs::kPlayerLevel.Set(5);
    Store(R"("Level":9,"UnlockedLevel":9,"Progress":9)");
    int saves = 0;
    const engine::Connection counting =
        Difficulty::difficultyChanged().Connect([&](const Difficulty&) { ++saves; });
    Difficulty::GetDifficulty().AddProgress();
    const Difficulty unlocked = Difficulty::GetDifficulty();
    EXPECT_EQ(unlocked.UnlockedLevel(), 10);
    EXPECT_EQ(unlocked.Level(), 10);
    EXPECT_EQ(unlocked.Progress(), 0);
    EXPECT_TRUE(unlocked.ShowUnlock());
    EXPECT_EQ(unlocked.GetNeededProgress(), 15);
    EXPECT_EQ(saves, 3);  // the area, the unlock, the announcement

    // Level 10 needs 15 wins. The loop makes 14, which must not unlock anything, and the call
    // after it makes the fifteenth.
    for (int fight = 1; fight < 15; ++fight) Difficulty::GetDifficulty().AddProgress();
    EXPECT_EQ(Difficulty::GetDifficulty().UnlockedLevel(), 10);
    Difficulty::GetDifficulty().AddProgress();
    EXPECT_EQ(Difficulty::GetDifficulty().UnlockedLevel(), 11);
}

TEST_F(DifficultyTest, ChoosingALevelRefusesTheLockedOnesAndCouplesTheAutomaticIncrease) {
    Store(R"("Level":3,"UnlockedLevel":3)");
    // With level 3 unlocked, 4 and -1 are refused and change nothing. Choosing a level below the
    // highest, 1 or 0, turns the automatic increase off, and choosing 3 turns it on again.
    const struct {
        int wanted, level;
        bool autoIncrement;
    } steps[] = {{4, 3, true}, {-1, 3, true}, {1, 1, false}, {3, 3, true}, {0, 0, false}};
    for (const auto& step : steps) {
        Difficulty difficulty = Difficulty::GetDifficulty();
        difficulty.ChangeLevel(step.wanted);
        const Difficulty after = Difficulty::GetDifficulty();
        EXPECT_EQ(after.Level(), step.level) << step.wanted;
        EXPECT_EQ(after.AutoIncrement(), step.autoIncrement) << step.wanted;
    }
    // The coupling works the other way too: turning the increase on moves the level from 0 to the
    // highest unlocked one, 3.
    Difficulty::GetDifficulty().SetAutoIncrement(true);
    EXPECT_EQ(Difficulty::GetDifficulty().Level(), 3);
    Difficulty::GetDifficulty().ResetProgress();
    // While the automatic increase is off, a reset leaves the progress alone.
    Store(R"("UnlockedLevel":3,"AutoIncrement":false,"Progress":4)");
    Difficulty::GetDifficulty().ResetProgress();
    EXPECT_EQ(Difficulty::GetDifficulty().Progress(), 4);
}

TEST_F(DifficultyTest, TheLevelScalesEnemiesHeroAndItems) {
    LanguageSettings::Select(LanguageSettings::English);
    // Life grows by 5 and basis by 2.5 per level, and luck stops at 20. Attack is not a straight
    // line: 30 at level 1, but 160 at level 5.
    const struct {
        int level;
        float attack, life, basis, items;
        int luck;
        const char* band;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, "Normal"},
        {1, 30, 5, 2.5f, 2.5f, 1, "Increased"},
        {5, 160, 25, 12.5f, 12.5f, 5, "Increased"},
        {6, 190, 30, 15, 15, 6, "Advanced"},
        {10, 320, 50, 25, 25, 10, "Advanced"},
        {20, 680, 100, 50, 50, 20, "Hard"},
        {24, 840, 120, 60, 60, 20, "Very hard"},
        {40, 1670, 200, 100, 100, 20, "Impossible"},
    };
    for (const auto& c : cases) {
        Store(engine::Format(R"("Level":{0})", c.level));
        const Difficulty d = Difficulty::GetDifficulty();
        EXPECT_EQ(d.GetEnemyAttackBonus(), c.attack) << c.level;
        EXPECT_EQ(d.GetEnemyLifeBonus(), c.life) << c.level;
        EXPECT_EQ(d.GetBasisBonus(), c.basis) << c.level;
        EXPECT_EQ(d.GetItemBonus(c.level), c.items) << c.level;
        EXPECT_EQ(d.GetLuckBonus(), c.luck) << c.level;
        EXPECT_EQ(d.GetDisplayLevel(), c.band) << c.level;
    }
    Store(R"("Level":5)");
    // The smaller of item level and difficulty counts, times 2.5: an item of level 3 gets 7.5 at
    // difficulty 5, but 5 at difficulty 2.
    EXPECT_EQ(Difficulty::GetDifficulty().GetItemBonus(3), 7.5f);
    Store(R"("Level":2)");
    EXPECT_EQ(Difficulty::GetDifficulty().GetItemBonus(3), 5.0f);
    EXPECT_EQ(Difficulty::GetDifficulty().MultiplyBasis(100), 104);  // 1.05f x 100 is 104.99999
}

TEST_F(DifficultyTest, TheDescriptionAlignsItsValues) {
    // A missing digit is made up by two spaces: two digits get three spaces, one digit gets five,
    // and five digits get none. The value 2.5 is shown as a whole 2.
    EXPECT_EQ(DifficultyDisplay::BuildBoostLine(Colors::ValueColor::red, 30, "Enemy damage"),
              "<color=#A20002>+   30%</color>\t\t\tEnemy damage");
    EXPECT_EQ(DifficultyDisplay::BuildBoostLine(Colors::ValueColor::green, 2.5f, "x"),
              "<color=#00630B>+     2%</color>\t\t\tx");
    EXPECT_EQ(DifficultyDisplay::BuildBoostLine(Colors::ValueColor::green, 12345, "x"),
              "<color=#00630B>+12345%</color>\t\t\tx");
    Store(R"("Level":1)");
    const std::string description = DifficultyDisplay::BuildDescription(Difficulty::GetDifficulty());
    EXPECT_NE(description.find("+   30%"), std::string::npos);
    EXPECT_NE(description.find("(1<sprite=\"HardModeIcon\" index=0>)"), std::string::npos);
}

TEST_F(DifficultyTest, AnUnreadableRecordIsANewOne) {
    // The text breaks off after a key, so it cannot be parsed; the result is a default record and
    // not an error.
    prefs::kDifficulty.Set("{\"Level\":");
    const Difficulty fresh = Difficulty::GetDifficulty();
    EXPECT_EQ(fresh.Level(), 0);
    EXPECT_TRUE(fresh.AutoIncrement());
    // The whole text is compared because records are read back by these member names.
    EXPECT_EQ(
        engine::json::Write(fresh),
        R"({"Level":0,"UnlockedLevel":0,"MaxArea":0,"AutoIncrement":true,"Progress":0,"ShowUnlock":false})");
}

}  // namespace
}  // namespace emberlore
