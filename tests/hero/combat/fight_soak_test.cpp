#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/figure/animator.h"
#include "engine/random/random.h"
#include "frame/preference_keys.h"
#include "frame/widgets/hit_streak.h"
#include "hero/combat/combat_hooks.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "hero/combat/potions.h"
#include "support/fight_harness.h"
#include "support/named_case.h"
#include "support/touch.h"

namespace emberlore {
namespace {

constexpr int kSeeds = 200;
constexpr double kLongestFight = 180.0;
// Coarse steps keep seven kinds of two hundred fights quick; every clip still plays its hits.
constexpr double kDt = 1.0 / 10.0;
constexpr double kTapEvery = 0.4;
constexpr int kEnemyLevel = 4;
constexpr int kHeroLife = 80;
constexpr int kEnemyLife = 200;

// A player who taps every 0.4 s, holds the block finger while the enemy glows before its unblockable attack,
// and drinks a potion when his life runs low.
class Bot {
public:
    void Play(PlayerCombat& hero, const EnemyCombat& enemy) {
        const bool glowing =
            enemy.highlightAnimator && enemy.highlightAnimator->GetBool(EnemyCombat::kHighlightOn);
        if (glowing != blocking_) {
            if (glowing)
                block_.Down(testing_support::ScreenFraction(0.18f, 0.22f));
            else
                block_.Up();
            blocking_ = glowing;
            return;
        }
        if (hero.GetRelativeHealth() < PlayerCombat::kHealthLow && hero.AvailableHealPots() > 0 &&
            hero.GetActionState() != HealthController::ActionState::drinkAnim) {
            hero.OnPotionClick(PotionHolder::PotionKind::heal);
        }
        if (!blocking_ && engine::Time::time() >= nextTap_) {
            testing_support::Tap(testing_support::ScreenFraction(0.75f, 0.5f));
            nextTap_ = engine::Time::time() + kTapEvery;
        }
    }
    void Release() {
        if (blocking_) block_.Up();
        blocking_ = false;
    }

private:
    testing_support::Finger block_{1};
    bool blocking_ = false;
    double nextTap_ = 0.0;
};

// The ticks of a fighter's bleeding: while it bleeds on, one every two seconds, however many stacks it has.
class BleedingPace {
public:
    explicit BleedingPace(const HealthController& fighter) : fighter_(fighter) {}
    // False once two ticks came too close together.
    bool Check() {
        size_t ticks = 0;
        for (const auto& stack : fighter_.bleedingStacks) ticks += stack.size();
        const double now = engine::Time::time();
        bool paced = true;
        if (!fighter_.IsBleeding()) {
            lastTick_ = -1.0;
        } else if (ticks < ticks_) {
            paced = lastTick_ < 0.0 || now - lastTick_ > HealthController::kBleedingInterval - 1.5 * kDt;
            lastTick_ = now;
        }
        ticks_ = ticks;
        return paced;
    }

private:
    const HealthController& fighter_;
    size_t ticks_ = 0;
    double lastTick_ = -1.0;
};

struct SoakCase : testing_support::NamedCase {
    CombatSkin skin;
};

class FightSoakTest : public testing_support::FightHarness, public testing::WithParamInterface<SoakCase> {};

// Against every kind, on the shipped clips: life stays within its bar, every fight ends once within three
// minutes, bleeding never ticks at double pace, and no fighter is called once gone (the sanitizers see to
// that).
TEST_P(FightSoakTest, BotFightsEndOnce) {
    BootFights(kDt);
    // The duel is soaked here, not the loot: no panel holds the way back, and the cell stays to be fought on.
    CombatServices().roll = [](double, int) { return false; };
    CombatServices().rollForItem = [](const Enemy&, int) { return 0; };
    // Even fights: a soak of one-sided ones would leave half the end untried.
    prefs::kEnemyLife.Set(kEnemyLife);
    prefs::kStartLife.Set(kHeroLife);
    int heroDeaths = 0;
    int fights = 0;
    {
        const CombatSkin skin = GetParam().skin;
        Enemy opponent(skin);
        opponent.level = kEnemyLevel;
        for (int seed = 0; seed < kSeeds; ++seed) {
            SCOPED_TRACE(std::string(CombatSkinName(skin)) + " seed " + std::to_string(seed));
            engine::Random::SeedRun(static_cast<uint64_t>(seed));
            prefs::kPlayerLife.Set(1.0f);
            prefs::kPlayerPots.Set(2);
            OpenFight(opponent, true, false);
            Bot bot;
            BleedingPace heroPace(*hero());
            BleedingPace enemyPace(*enemy());
            const double start = engine::Time::time();
            bool heroDied = false;
            while (switches_.empty() && engine::Time::time() - start < kLongestFight) {
                PlayerCombat* player = hero();
                EnemyCombat* foe = enemy();
                ASSERT_NE(player, nullptr);
                ASSERT_NE(foe, nullptr);
                for (const HealthController* fighter :
                     {static_cast<HealthController*>(player), static_cast<HealthController*>(foe)}) {
                    ASSERT_GE(fighter->healthpoints, 0);
                    ASSERT_LE(fighter->healthpoints, fighter->maxHealth);
                }
                ASSERT_TRUE(heroPace.Check());
                ASSERT_TRUE(enemyPace.Check());
                heroDied = player->IsDead();
                if (deaths_.calls > 0) break;
                // The bot's touches take frames of their own, in which the end may come.
                bot.Play(*player, *foe);
                if (!switches_.empty() || !hero()) break;
                StepFrames(1);
            }
            ASSERT_GE(deaths_.calls, 1) << "no end within " << kLongestFight << " s";
            if (const PlayerCombat* player = hero()) heroDied = player->IsDead();
            bot.Release();
            // The streak runs on from fight to fight; a fame chest it unlocks would hold the way back too.
            HitStreakRecord::Current().TakeRecentlyUnlocked();
            StepFor(CombatManager::kDyingSeconds + kDt);
            EXPECT_EQ(std::ranges::count(switches_, ViewIndex::level, &testing_support::ViewSwitch::view), 1);
            if (heroDied) ++heroDeaths;
            ++fights;
            switches_.clear();
            deaths_.calls = 0;
        }
    }
    EXPECT_EQ(LoggedErrors(), "");
    EXPECT_GT(heroDeaths, 0);
    EXPECT_LT(heroDeaths, fights);
}

// One kind a test, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FightSoakTest,
    testing::Values(SoakCase{"Armored", CombatSkin::armor}, SoakCase{"Human", CombatSkin::bandit},
                    SoakCase{"Humanoid", CombatSkin::ogre}, SoakCase{"Beast", CombatSkin::beast},
                    SoakCase{"Undead", CombatSkin::undead}, SoakCase{"Monster", CombatSkin::dragon},
                    SoakCase{"Snake", CombatSkin::snake}),
    testing_support::CaseName);

}  // namespace
}  // namespace emberlore
