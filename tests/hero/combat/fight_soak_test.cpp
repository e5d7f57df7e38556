#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/random/random.h"
#include "frame/preference_keys.h"
#include "hero/combat/combat_hooks.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "support/fight_harness.h"
#include "support/touch.h"

namespace emberlore {
namespace {

constexpr int kSeeds = 200;
constexpr double kLongestFight = 120.0;
constexpr double kDt = 1.0 / 30.0;
constexpr int kRatLevel = 4;
constexpr int kHeroLife = 40;
constexpr int kEnemyLife = 100;

// A player who taps at random moments and now and then holds the block finger, as a bot would.
class Bot {
public:
    explicit Bot(uint64_t seed) : random_(seed) {}

    void Play() {
        if (blocking_ > 0) {
            if (--blocking_ == 0) block_.Up();
            return;
        }
        const double roll = random_.NextDouble();
        if (roll < 0.025) {
            testing_support::Tap(testing_support::ScreenFraction(0.75f, 0.5f));
        } else if (roll < 0.035) {
            block_.Down(testing_support::ScreenFraction(0.25f, 0.5f));
            blocking_ = random_.Next(5, 40);
        }
    }

private:
    engine::Random random_;
    testing_support::Finger block_{1};
    int blocking_ = 0;  // frames still to hold
};

class FightSoakTest : public testing_support::FightHarness {};

// Life stays within its bar, every fight ends once within two minutes, and no fighter is called once gone
// (the sanitizers see to that).
TEST_F(FightSoakTest, BotFightsAgainstTheThinEnemyEndOnce) {
    BootFights(kDt);
    // The duel is soaked here, not the loot: no panel holds the way back.
    CombatServices().roll = [](double, int) { return false; };
    CombatServices().rollForItem = [](const Enemy&, int) { return 0; };
    // Even fights: a soak of one-sided ones would leave half the end untried.
    prefs::kEnemyLife.Set(kEnemyLife);
    prefs::kStartLife.Set(kHeroLife);
    Enemy rat(CombatSkin::rodent);
    rat.level = kRatLevel;
    int heroDeaths = 0;
    for (int seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::SeedRun(static_cast<uint64_t>(seed));
        prefs::kPlayerLife.Set(1.0f);
        OpenFight(rat, false);
        Bot bot(static_cast<uint64_t>(seed));
        const double start = engine::Time::time();
        bool heroDied = false;
        double seconds = 0.0;
        while (switches_.empty() && seconds < kLongestFight + CombatManager::kDyingSeconds) {
            // The bot's touches take frames of their own, in which the end may come.
            if (PlayerCombat* player = hero(); player && !player->IsDead()) bot.Play();
            if (const PlayerCombat* player = hero()) heroDied = player->IsDead();
            if (!switches_.empty()) break;
            for (const HealthController* fighter :
                 {static_cast<HealthController*>(hero()), static_cast<HealthController*>(enemy())}) {
                ASSERT_NE(fighter, nullptr);
                ASSERT_GE(fighter->healthpoints, 0);
                ASSERT_LE(fighter->healthpoints, fighter->maxHealth);
            }
            StepFrames(1);
            seconds = engine::Time::time() - start;
        }
        ASSERT_FALSE(switches_.empty()) << "no end within " << kLongestFight << " s";
        EXPECT_GE(deaths_.calls, 1);
        StepFor(CombatManager::kDyingSeconds + 0.5);
        EXPECT_EQ(std::ranges::count(switches_, ViewIndex::level, &testing_support::ViewSwitch::view), 1);
        if (heroDied) ++heroDeaths;
        switches_.clear();
        deaths_.calls = 0;
    }
    EXPECT_EQ(LoggedErrors(), "");
    EXPECT_GT(heroDeaths, 0);
    EXPECT_LT(heroDeaths, kSeeds);
}

}  // namespace
}  // namespace emberlore
