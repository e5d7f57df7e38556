/*
 * Tests the hero's combat by comparing the results of touches, blows and hits with fixed numbers.
 * Tests start from the HeroFight fixture, open a duel, set talents, power or states directly, then
 * act either through the two fingers or by calling DealDamage, SendHit or StartAttack. The three
 * tables cover which gesture makes which move, what a blow sends and what a hit costs, each row
 * running as a test of its own. Sent blows are read back from hits_, while power, streak and
 * labels are read from the hero and the view. Scripted rolls make the damage exact, so they must
 * match the order in which a blow draws them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/random/random.h"
#include "engine/ui/image.h"
#include "frame/widgets/counter.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "support/hero_fight.h"
#include "support/named_case.h"

namespace emberlore {
namespace {

using Action = HealthController::ActionState;
using Default = HealthController::DefaultState;
using Reaction = HealthController::AttackReaction;
using Phase = TutorialCombatPhase;
using testing_support::HeroFight;
using Blows = std::vector<std::string>;

// Every action the hero has been in, a frame at a time.
class ActionWatch final : public engine::Component {
public:
    // Asks about the whole recording, so a state that was entered and left again before the check
    // still counts.
    bool Saw(Action action) const { return std::ranges::find(seen, action) != seen.end(); }
    std::vector<Action> seen;

private:
    // Samples once a frame after the normal updates. It finds the hero through its own game
    // object, so it has to be added to the hero's object and nowhere else.
    void LateUpdate() override {
        if (const auto* hero = GetComponent<PlayerCombat>()) seen.push_back(hero->GetActionState());
    }
};

enum class Op { tap, hold, swipeUp, swipeRight, blockDown, blockUp, blockSwipeLeft, wait };
// The seconds are read by hold and wait only; the other gestures ignore them.
struct Gesture {
    Op op;
    double seconds = 0.0;
};

// A lesson or a talent that a move needs.
struct Need {
    // Left empty when the move hangs on a talent. No row sets both, so the run without the need
    // takes away exactly one thing.
    std::optional<Phase> lesson;
    const char* talent = "";
};

struct MoveCase {
    const char* name;
    Need need;
    float power;
    bool unblockable;  // the enemy is in an unblockable attack
    std::vector<Gesture> steps;
    // Names of the hero's blows in the order they were dealt. Two taps give normal1, normal2 with
    // the chain lesson, but normal1 twice without it.
    Blows withNeed;
    // What is left when only this row's need is missing. HoldBlocking without stabAttack still has
    // pommelStrike, so it expects a pommel, while TapBlocking lacks pommelStrike itself and
    // expects no blow.
    Blows withoutNeed;
    bool dodgesWithNeed;

    // GoogleTest prints a parameter through this operator, so a failure shows the row's name and
    // not its raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const MoveCase& test) { return out << test.name; }
};

class MoveTest : public HeroFight, public testing::WithParamInterface<std::tuple<MoveCase, bool>> {
protected:
    // Turns the steps into finger input on the attack and block sides. The two fingers are
    // independent, which lets a row tap or swipe with one while the other keeps blocking.
    void Play(const std::vector<Gesture>& steps) {
        for (const Gesture& step : steps) {
            switch (step.op) {
                case Op::tap:
                    attack_.Down(AttackSide());
                    attack_.Up();
                    break;
                case Op::hold:
                    attack_.Down(AttackSide());
                    StepFor(step.seconds);
                    attack_.Up();
                    break;
                case Op::swipeUp:
                case Op::swipeRight: {
                    const engine::Vec2 by =
                        step.op == Op::swipeUp ? engine::Vec2{0.0f, 0.4f} : engine::Vec2{0.4f, 0.0f};
                    attack_.Down(AttackSide());
                    // The swipe is made of three moves, 1.2 in all in one direction. The finger
                    // then rests before it is lifted.
                    for (int i = 0; i < 3; ++i) attack_.MoveBy(by);
                    attack_.Rest(10);
                    attack_.Up();
                    break;
                }
                // Leaves the block finger down on purpose. The steps after it are played while
                // blocking, until the row's blockUp lifts the finger.
                case Op::blockDown:
                    block_.Down(BlockSide());
                    block_.Rest(2);
                    break;
                case Op::blockUp: block_.Up(); break;
                case Op::blockSwipeLeft:
                    block_.Down(BlockSide());
                    block_.Rest(2);
                    for (int i = 0; i < 3; ++i) block_.MoveBy({-0.5f, 0.0f});
                    block_.Up();
                    break;
                case Op::wait: StepFor(step.seconds); break;
            }
        }
        // Gives the last move time to play out, so that its blow has been dealt before the test
        // compares the list.
        StepFor(1.5);
    }
};

// One row per move; each plays once with everything learned and once without the lesson or talent it needs.
TEST_P(MoveTest, TouchesMakeTheMoveOnlyWhenItIsKnown) {
    // The second value is true for the run with everything learned, and false for the run without
    // the row's need.
    const auto& [test, known] = GetParam();
    OpenDuel();
    // Phase::idle is no row's need, so passing it withholds none of the lessons the table is
    // about. A row that needs a talent passes it in both runs; OneTap passes Phase::chain in its
    // second run.
    LearnAllBut(known || !test.need.lesson ? Phase::idle : *test.need.lesson);
    SkillAllBut(known ? "" : test.need.talent);
    // The power moves need the full 99. The row with 98 shows the limit: its swipe up gives no
    // finisher even with the lesson learned.
    hero()->AddPower(test.power);
    // Set directly, without waiting for the enemy to attack. The same tap while blocking that
    // gives a pommel in TapBlocking gives a bolt in this state.
    if (test.unblockable) enemy()->state = EnemyCombat::State::unblockable;
    // Has to be there before the gestures are played, since it only records the frames that
    // follow.
    auto* watch = hero()->gameObject().AddComponent<ActionWatch>();

    Play(test.steps);

    // Compares the full list, so an extra blow or a wrong order fails as well as a missing one.
    EXPECT_EQ(HeroBlows(), known ? test.withNeed : test.withoutNeed);
    EXPECT_EQ(watch->Saw(Action::dodgeAnim), known && test.dodgesWithNeed);
    // No row may tap so early that the game calls it too fast, with or without the need.
    EXPECT_EQ(view().tooFastCounter, 0);
}

// Shared by the rows below to keep them short. kBlock must be paired with a blockUp later in the
// same row.
constexpr Gesture kTap{Op::tap};
constexpr Gesture kBlock{Op::blockDown};
constexpr Gesture kChainGap{Op::wait, 0.3};  // past a chain blow's hit frame, before its chain point

// clang-format off
const MoveCase kMoves[] = {
    {"OneTap", {Phase::chain}, 0, false, {kTap}, {"normal1"}, {"normal1"}, false},
    {"TwoTaps", {Phase::chain}, 0, false, {kTap, kChainGap, kTap}, {"normal1", "normal2"}, {"normal1", "normal1"}, false},
    {"ThreeTaps", {Phase::chain}, 0, false, {kTap, kChainGap, kTap, {Op::wait, 0.35}, kTap},
     {"normal1", "normal2", "normal3"}, {"normal1", "normal1", "normal1"}, false},
    {"Hold", {Phase::hard}, 0, false, {{Op::hold, 0.3}}, {"hard"}, {"normal1"}, false},
    {"SwipeUpWithFullPower", {Phase::finisher}, 99, false, {{Op::swipeUp}}, {"finisher"}, {}, false},
    {"SwipeUpOneShortOfFullPower", {Phase::finisher}, 98, false, {{Op::swipeUp}}, {}, {}, false},
    {"SwipeUpAfterTheSecondBlow", {{}, "jumpStrike"}, 0, false, {kTap, kChainGap, kTap, {Op::wait, 0.36}, {Op::swipeUp}},
     {"normal1", "normal2", "strong"}, {"normal1", "normal2"}, false},
    {"SwipeRight", {{}, "fastAttack"}, 0, false, {{Op::swipeRight}}, {"treacherous"}, {}, false},
    {"SwipeRightBlocking", {{}, "whirlAttack"}, 99, false, {kBlock, {Op::swipeRight}, {Op::blockUp}}, {"whirl"}, {}, false},
    {"TapBlocking", {{}, "pommelStrike"}, 0, false, {kBlock, kTap, {Op::blockUp}}, {"pommel"}, {}, false},
    {"TapBlockingAnUnblockableAttack", {{}, "sailtoStrike"}, 0, true, {kBlock, kTap, {Op::blockUp}}, {"bolt"}, {"pommel"}, false},
    {"HoldBlocking", {{}, "stabAttack"}, 99, false, {kBlock, {Op::hold, 0.3}, {Op::blockUp}}, {"power"}, {"pommel"}, false},
    {"BlockFingerSwipesLeft", {Phase::dodge}, 0, false, {{Op::blockSwipeLeft}}, {}, {}, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Moves, MoveTest, testing::Combine(testing::ValuesIn(kMoves), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<MoveCase, bool>>& row) {
                             // Test names must be unique within a suite. Each row runs twice, so
                             // the second run gets a suffix: OneTap and OneTapUnknown.
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) ? "" : "Unknown");
                         });

// --- the damage of a blow ---

struct DamageCase {
    const char* name;
    const char* type;
    Action action;
    std::vector<const char*> talents;
    // May be empty. It puts either fighter into the state the row is about, such as a
    // powerOverflow of 50, which raises a whirl from 60 to 90 but leaves normal2 at 100.
    std::function<void(PlayerCombat&, EnemyCombat&)> setUp;
    // Most blows draw the spread, then the crit. A strong blow draws its stun first, so {0.1, 0.5,
    // 0.99} stuns and 0.3 in first place does not; the relentlessStrikes and rage talents draw
    // between spread and crit.
    std::vector<double> rolls;  // the hero's, in the order the blow draws them
    int damage;
    double stun;
    // The total sent with the hit. For treacherous it equals the damage, 70, or 140 with a crit;
    // improvedBleeding1 adds the crit chance of 0.25, giving 70 * 1.25 = 87.5.
    double bleeding;
    bool ignoringBlock;
    bool crit;
    bool staggering;
    // Ordinary blows earn 12.5, and improvedThirdStrike makes it 18.75 for normal3. The charge,
    // power, whirl and finisher blows earn nothing.
    float powerAfter;  // from 0
    // One for most blows, three for charge, power and finisher. Even the unknown type sends a hit
    // of 0 damage and still earns its power and its point.
    int streakAfter;   // from 0

    friend std::ostream& operator<<(std::ostream& out, const DamageCase& test) { return out << test.name; }
};

class DamageTest : public HeroFight, public testing::WithParamInterface<DamageCase> {};

// A = 100, no spread (0.5), crits only where the roll says so (chance 0.25).
TEST_P(DamageTest, TheBlowSendsItsTableValues) {
    const DamageCase& test = GetParam();
    OpenDuel();
    SkillOnly(std::set<std::string>(test.talents.begin(), test.talents.end()));
    hero()->character.extraCritChance = 0.25;
    hero()->power = 0.0f;
    // The action must fit the blow, because a light blow dealt in a heavy action is dropped. It
    // comes before setUp, which may then change the enemy's state without being overruled.
    hero()->ChangeActionState(test.action);
    if (test.setUp) test.setUp(*hero(), *enemy());
    // Cleared after setUp, so that only the blow under test can be in the list.
    hits_.Clear();
    // Scripted last, so that nothing in the preparation can use up a roll meant for the blow.
    engine::Random::Script("hero", test.rolls);

    hero()->DealDamage(test.type);

    // An assertion that ends the test, because the next line reads the first entry.
    ASSERT_EQ(hits_.entries().size(), 1u);
    const HealthController::Hit& hit = hits_.entries()[0].hit;
    EXPECT_EQ(hit.damage, test.damage);
    EXPECT_DOUBLE_EQ(hit.stunDuration, test.stun);
    EXPECT_NEAR(hit.bleedingDamage, test.bleeding, 1e-9);
    EXPECT_EQ(hit.ignoringBlock, test.ignoringBlock);
    EXPECT_EQ(hit.crit, test.crit);
    EXPECT_EQ(hit.staggering, test.staggering);
    EXPECT_FLOAT_EQ(hero()->power, test.powerAfter);
    EXPECT_EQ(view().playerCounter->Score(), test.streakAfter);
    EXPECT_EQ(hero()->lastAttack, test.type);
}

// 0.5 is the middle of the spread and leaves the damage as it is. A blow crits when its roll falls
// under the chance of 0.25, so 0.99 does not and 0.0 in kCrit does.
const std::vector<double> kPlain{0.5, 0.99};  // spread, crit
const std::vector<double> kCrit{0.5, 0.0};

// Switches rage on directly, turning 100 into 110. The RageProc row reaches the same 110 through
// the talent and a roll of 0.03, so the rage counts for the very blow that starts it.
void Rage(PlayerCombat& hero, EnemyCombat&) {
    hero.isRaging = true;
}
void Berserk(PlayerCombat& hero, EnemyCombat&) {
    hero.isBeserk = true;
}
void Countering(PlayerCombat& hero, EnemyCombat&) {
    hero.isCountering = true;
}
// Long enough to last through the blow. With improvedPowerAttack it lifts the hard strike from 229
// to 260, and with damageBuff normal2 from 100 to 120.
void Stunned(PlayerCombat&, EnemyCombat& enemy) {
    enemy.StartStun(5.0);
}
// Puts the enemy exactly on the limit, where the finisher rises from 300 to 450.
void QuarterLife(PlayerCombat&, EnemyCombat& enemy) {
    enemy.healthpoints = enemy.maxHealth / 4;
}

// clang-format off
const DamageCase kDamages[] = {
    {"Normal1", "normal1", Action::normalAnim, {}, {}, kPlain, 80, 0, 0, false, false, false, 12.5f, 1},
    {"Normal2", "normal2", Action::normalAnim, {}, {}, kPlain, 100, 0, 0, false, false, false, 12.5f, 1},
    {"Normal3", "normal3", Action::normalAnim, {}, {}, kPlain, 120, 0, 0, false, false, false, 12.5f, 1},
    {"Normal3ImprovedThirdStrike", "normal3", Action::normalAnim, {"improvedThirdStrike"}, {}, kPlain, 120, 0, 0, false, false, false, 18.75f, 1},
    {"Hard", "hard", Action::hardAnim, {}, {}, kPlain, 200, 0, 0, true, false, false, 12.5f, 1},
    // (int) of 229.99...: 1.15 is a little less in binary.
    {"HardImproved", "hard", Action::hardAnim, {"improvedPowerAttack"}, {}, kPlain, 229, 0, 0, true, false, false, 12.5f, 1},
    {"HardImprovedOnAStunnedEnemy", "hard", Action::hardAnim, {"improvedPowerAttack"}, Stunned, kPlain, 260, 0, 0, true, false, false, 12.5f, 1},
    {"Bolt", "bolt", Action::boltAnim, {}, {}, kPlain, 150, 0, 0, true, false, false, 12.5f, 1},
    {"StrongStuns", "strong", Action::strongAnim, {}, {}, {0.1, 0.5, 0.99}, 150, 1.8, 0, true, false, false, 12.5f, 1},
    {"StrongWithoutStun", "strong", Action::strongAnim, {}, {}, {0.3, 0.5, 0.99}, 150, 0, 0, true, false, false, 12.5f, 1},
    {"Charge", "charge", Action::chargeAnim, {}, {}, kPlain, 200, 1.8, 0, true, false, false, 0, 3},
    {"Pommel", "pommel", Action::pommelAnim, {}, {}, kPlain, 50, 0, 0, false, false, false, 12.5f, 1},
    {"PommelStaggersAHardHitEnemy", "pommel", Action::pommelAnim, {}, [](PlayerCombat&, EnemyCombat& e) { e.ChangeActionState(Action::hardDamageAnim); },
     kPlain, 50, 0, 0, false, false, true, 12.5f, 1},
    // The bleeding's first tick of 10 fell as it began; the four left go into the stab.
    {"PowerTakesTheBleeding", "power", Action::powerAnim, {}, [](PlayerCombat&, EnemyCombat& e) { e.StartBleeding(50.0, false); },
     kPlain, 190, 0, 0, true, false, false, 0, 3},
    {"Whirl", "whirl", Action::whirlAnim, {}, {}, kPlain, 60, 0, 0, true, false, false, 0, 1},
    {"Finisher", "finisher", Action::finisherAnim, {}, {}, kPlain, 300, 0, 0, true, false, false, 0, 3},
    {"FinisherAtAQuarterOfLife", "finisher", Action::finisherAnim, {}, QuarterLife, kPlain, 450, 0, 0, true, false, false, 0, 3},
    {"Treacherous", "treacherous", Action::treacherousAnim, {}, {}, kPlain, 70, 0, 70, false, false, false, 12.5f, 1},
    {"Unknown", "sneeze", Action::normalAnim, {}, {}, kPlain, 0, 0, 0, false, false, false, 12.5f, 1},
    {"Crit", "normal2", Action::normalAnim, {}, {}, kCrit, 200, 0, 0, false, true, false, 12.5f, 1},
    {"CritBleedsWithImprovedCriticalHits", "treacherous", Action::treacherousAnim, {"improvedCriticalHits"}, {}, {0.5, 0.0, 0.4},
     140, 0, 140, false, true, false, 12.5f, 1},
    {"ImprovedBleedingByTheCritChance", "treacherous", Action::treacherousAnim, {"improvedBleeding1"}, {}, kPlain, 70, 0, 87.5, false, false, false, 12.5f, 1},
    {"Rage", "normal2", Action::normalAnim, {}, Rage, kPlain, 110, 0, 0, false, false, false, 12.5f, 1},
    {"Berserk", "normal2", Action::normalAnim, {}, Berserk, kPlain, 150, 0, 0, false, false, false, 12.5f, 1},
    {"Countering", "normal2", Action::normalAnim, {}, Countering, kPlain, 120, 0, 0, false, false, false, 12.5f, 1},
    {"PowerOverflow", "whirl", Action::whirlAnim, {"powerOverflow"}, [](PlayerCombat& h, EnemyCombat&) { h.powerOverflow = 50.0f; },
     kPlain, 90, 0, 0, true, false, false, 0, 1},
    {"PowerOverflowOnlyForPowerMoves", "normal2", Action::normalAnim, {"powerOverflow"}, [](PlayerCombat& h, EnemyCombat&) { h.powerOverflow = 50.0f; },
     kPlain, 100, 0, 0, false, false, false, 12.5f, 1},
    {"DamageBuffOnAStunnedEnemy", "normal2", Action::normalAnim, {"damageBuff"}, Stunned, kPlain, 120, 0, 0, false, false, false, 12.5f, 1},
    {"RelentlessStrikesProc", "normal2", Action::normalAnim, {"relentlessStrikes"}, {}, {0.5, 0.03, 0.99}, 100, 1.8, 0, false, false, false, 12.5f, 1},
    {"RelentlessStrikesMiss", "normal2", Action::normalAnim, {"relentlessStrikes"}, {}, {0.5, 0.04, 0.99}, 100, 0, 0, false, false, false, 12.5f, 1},
    {"RageProc", "normal2", Action::normalAnim, {"rage"}, {}, {0.5, 0.03, 0.99}, 110, 0, 0, false, false, false, 12.5f, 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Blows, DamageTest, testing::ValuesIn(kDamages), testing_support::CaseName);

// A landed normal2 would earn 12.5 power and a streak point. Against a block it earns 6.25 and no
// point, throws the hero into damageAnim and is not remembered as his last attack.
TEST_F(HeroFight, ABlockedBlowRecoilsAndGainsHalfThePower) {
    OpenDuel();
    SkillOnly(std::set<std::string>{});
    enemy()->ChangeDefaultState(Default::block);
    hero()->ChangeActionState(Action::normalAnim);
    engine::Random::Script("hero", kPlain);
    hero()->DealDamage("normal2");
    ASSERT_EQ(hits_.entries().size(), 1u);
    EXPECT_EQ(hits_.entries()[0].reaction, Reaction::blocked);
    EXPECT_FLOAT_EQ(hero()->power, 6.25f);
    EXPECT_EQ(view().playerCounter->Score(), 0);
    EXPECT_EQ(hero()->GetActionState(), Action::damageAnim);
    EXPECT_EQ(hero()->lastAttack, "");
}

// The two heals are written apart: 30 for the two bleedings the stab uses up, 15 each, and 5 from
// healingStrikes. Both bleedings must be gone afterwards.
TEST_F(HeroFight, HealingStrikesHealHalfAPercentAndTheStabHealsPerBleeding) {
    OpenDuel();
    SkillOnly({"healingStrikes", "stabAttack2"});
    hero()->healthpoints = 500;
    enemy()->StartBleeding(50.0, true);
    enemy()->StartBleeding(50.0, true);
    hero()->ChangeActionState(Action::powerAnim);
    engine::Random::Script("hero", kPlain);
    hero()->DealDamage("power");
    EXPECT_EQ(hero()->healthpoints, 500 + 30 + 5);
    EXPECT_FALSE(enemy()->IsBleeding());
}

// --- taking a hit ---

struct TakenCase {
    const char* name;
    std::vector<const char*> talents;
    // Empty leaves the hero in whatever state he is in after the block step.
    std::optional<Action> action;  // the hero's, when the hit lands
    double blockFor;               // how long the block finger has been down, -1 for not at all
    bool berserk;
    bool stunned;
    HealthController::Hit hit;
    Reaction reaction;
    // Applied on top of the armour: 0 when dodged, 0.2 when blocked, 1.5 for an open crit, 2 when
    // berserk. A blocked crit also costs just 0.2, so the block cancels the crit.
    double share;     // of the hit after the armour, lost
    // An open hit ends the streak, a block or dodge keeps all 20, and a hit during a whirl takes
    // 10 unless attackDefence is known.
    int streakAfter;  // from 20
    // Only a parry hurts the enemy, by 5.
    int enemyLifeLost;

    friend std::ostream& operator<<(std::ostream& out, const TakenCase& test) { return out << test.name; }
};

class TakenTest : public HeroFight, public testing::WithParamInterface<TakenCase> {};

TEST_P(TakenTest, TheHeroTakesTheHitAsHisStateSays) {
    const TakenCase& test = GetParam();
    OpenDuel();
    SkillOnly(std::set<std::string>(test.talents.begin(), test.talents.end()));
    // Set before the reduction is read below, so that the expected loss and the real one use the
    // same armour.
    hero()->character.armor = 10;
    view().playerCounter->AddScore(20);
    if (test.blockFor >= 0.0) {
        block_.Down(BlockSide());
        // The time matters with synchronizedBlock: a hit at 0.10 is parried, one at 0.20 is merely
        // blocked. The check after it keeps a row from passing off an open hit as a blocked one.
        StepFor(test.blockFor - dt_);
        ASSERT_TRUE(hero()->IsBlocking());
    }
    if (test.action) hero()->ChangeActionState(*test.action);
    hero()->isBeserk = test.berserk;
    if (test.stunned) hero()->StartStun(0.5);
    // Taken from the character itself, so the table holds only the shares and stays valid if the
    // armour formula changes.
    const double reduction = hero()->character.GetDamageReduction(enemy()->character.attack);
    const int life = hero()->healthpoints;
    const int enemyLife = enemy()->healthpoints;

    EXPECT_EQ(enemy()->SendHit(*hero(), test.hit), test.reaction);

    // The fraction is cut off, not rounded. With a reduction of 0.125, an open crit of 100 would
    // cost 0.875 * 100 * 1.5 = 131.25, so 131.
    EXPECT_EQ(life - hero()->healthpoints,
              static_cast<int>((1.0 - reduction) * test.hit.damage * test.share));
    EXPECT_EQ(view().playerCounter->Score(), test.streakAfter);
    // Tells only whether he is stunned, not for how long. The length is checked in
    // AStunWhileStunnedDoesNotLengthenIt.
    EXPECT_EQ(hero()->IsStunned(), test.stunned || test.hit.stunDuration > 0.0);
    EXPECT_EQ(enemyLife - enemy()->healthpoints, test.enemyLifeLost);
}

// The fields not named here keep the defaults of Hit, so each constant differs from a plain hit in
// one respect.
const HealthController::Hit kHit{.damage = 100};
const HealthController::Hit kCritHit{.damage = 100, .crit = true};
const HealthController::Hit kStunning{.damage = 100, .stunDuration = 2.0};

// clang-format off
const TakenCase kTaken[] = {
    {"Dodging", {}, Action::dodgeAnim, -1, false, false, kHit, Reaction::dodged, 0, 20, 0},
    {"InTheSailtoStrike", {}, Action::boltAnim, -1, false, false, kHit, Reaction::dodged, 0, 20, 0},
    {"OpenCrit", {}, {}, -1, false, false, kCritHit, Reaction::hit, 1.5, 0, 0},
    {"BlockedTakesAFifthAndNoCrit", {}, {}, 0.5, false, false, kCritHit, Reaction::blocked, 0.2, 20, 0},
    {"BlockIgnored", {}, {}, 0.5, false, false, {.damage = 100, .ignoringBlock = true}, Reaction::hit, 1, 0, 0},
    {"ParryAtATenth", {"synchronizedBlock"}, {}, 0.10, false, false, kHit, Reaction::hardBlocked, 0.2, 20, 5},
    {"NoParryAtTwoTenths", {"synchronizedBlock"}, {}, 0.20, false, false, kHit, Reaction::blocked, 0.2, 20, 0},
    {"NoParryUnskilled", {}, {}, 0.10, false, false, kHit, Reaction::blocked, 0.2, 20, 0},
    {"InAWhirlTheStreakDropsByTen", {}, Action::whirlAnim, -1, false, false, kHit, Reaction::hit, 1, 10, 0},
    {"InAWhirlWithAttackDefence", {"attackDefence"}, Action::whirlAnim, -1, false, false, kHit, Reaction::hit, 0.2, 20, 0},
    {"Berserk", {}, {}, -1, true, false, kHit, Reaction::hit, 2, 0, 0},
    {"Stuns", {}, {}, -1, false, false, kStunning, Reaction::hit, 1, 0, 0},
    {"NoNewStunWhileStunned", {}, {}, -1, false, true, kStunning, Reaction::hit, 1, 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Hits, TakenTest, testing::ValuesIn(kTaken), testing_support::CaseName);

// The first stun lasts 0.5 seconds and the hit brings one of 2.0. After 0.6 seconds he is free
// only if the second was ignored; had it replaced or extended the first, he would still be
// stunned.
TEST_F(HeroFight, AStunWhileStunnedDoesNotLengthenIt) {
    OpenDuel();
    hero()->StartStun(0.5);
    enemy()->SendHit(*hero(), kStunning);
    StepFor(0.6);
    EXPECT_FALSE(hero()->IsStunned());
}

// Both blows meet the same blocking enemy, so the different reactions come from ignoringBlock
// alone. No rolls are scripted, and so the damage is not checked.
TEST_F(HeroFight, TheTreacherousStrikeIsSentBlockableAndTheHardStrikeNot) {
    OpenDuel();
    enemy()->ChangeDefaultState(Default::block);
    for (const auto& [type, action] :
         {std::pair{"treacherous", Action::treacherousAnim}, {"hard", Action::hardAnim}}) {
        hero()->ChangeActionState(action);
        // The first blow is blocked and makes the hero recoil. Action and flag are set anew each
        // time, because a cancelled blow deals nothing and the second would be missing from the
        // list.
        hero()->canceled = false;
        hero()->DealDamage(type);
    }
    ASSERT_EQ(hits_.entries().size(), 2u);
    EXPECT_FALSE(hits_.entries()[0].hit.ignoringBlock);
    EXPECT_EQ(hits_.entries()[0].reaction, Reaction::blocked);
    EXPECT_TRUE(hits_.entries()[1].hit.ignoringBlock);
    EXPECT_EQ(hits_.entries()[1].reaction, Reaction::hit);
}

// --- power ---

TEST_F(HeroFight, APowerMoveNeedsAllThreeBarsAndEmptiesThem) {
    OpenDuel();
    SkillOnly({"whirlAttack"});
    hero()->power = 0.0f;
    hero()->AddPower(98.0f);
    // A refused power move must cost nothing: the 98 are still there afterwards. One more point
    // makes it 99, and the same call succeeds and empties the bars.
    EXPECT_FALSE(hero()->StartAttack("whirlAttack", true, Action::whirlAnim));
    EXPECT_FLOAT_EQ(hero()->power, 98.0f);
    hero()->AddPower(1.0f);
    EXPECT_TRUE(hero()->HasMaxPower());
    EXPECT_TRUE(hero()->StartAttack("whirlAttack", true, Action::whirlAnim));
    EXPECT_FLOAT_EQ(hero()->power, 0.0f);
    for (const auto& bar : view().playerEnergyBar) EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    EXPECT_EQ(hero()->GetActionState(), Action::whirlAnim);
}

// Each bar holds 33. A power of 70 fills two and leaves 70 - 66 = 4 for the third, which shows
// 4/33, about 0.12, and keeps the plain sprite.
TEST_F(HeroFight, BarsFillInThirdsAndShowTheirHighlightWhenFull) {
    OpenDuel();
    hero()->power = 0.0f;
    hero()->AddPower(70.0f);
    const auto& bars = view().playerEnergyBar;
    EXPECT_FLOAT_EQ(bars[0]->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(bars[1]->fillAmount, 1.0f);
    EXPECT_NEAR(bars[2]->fillAmount, 4.0f / 33.0f, 1e-5);
    EXPECT_EQ(bars[1]->sprite, hero()->energyBarHighlightSprite);
    EXPECT_EQ(bars[2]->sprite, hero()->energyBarSprite);
}

// 70 is two whole bars and 4 over; the hit takes the 4 and leaves 66. Each round opens a new duel,
// and the message tells which of the two failed.
TEST_F(HeroFight, AHitTakenDropsThePowerToWholeBarsUnlessItIsConserved) {
    for (const bool conserved : {false, true}) {
        OpenDuel();
        SkillOnly(conserved ? std::set<std::string>{"powerConservation"} : std::set<std::string>{});
        hero()->power = 0.0f;
        hero()->AddPower(70.0f);
        enemy()->SendHit(*hero(), kHit);
        EXPECT_FLOAT_EQ(hero()->power, conserved ? 70.0f : 66.0f) << conserved;
    }
}

TEST_F(HeroFight, PowerAboveTheMaximumOverflowsOnlyWithItsTalent) {
    OpenDuel();
    SkillOnly({"powerOverflow"});
    hero()->power = 0.0f;
    hero()->AddPower(90.0f);
    // 90 + 20 is 110: the power stops at 99 and the other 11 go into the overflow. With the power
    // already full, the next 5 go there entirely, making 16.
    hero()->AddPower(20.0f);
    EXPECT_FLOAT_EQ(hero()->power, PlayerCombat::maxPower);
    EXPECT_FLOAT_EQ(hero()->powerOverflow, 11.0f);
    hero()->AddPower(5.0f);
    EXPECT_FLOAT_EQ(hero()->powerOverflow, 16.0f);
    hero()->DrainAllPower();
    hero()->AddPower(99.0f);
    EXPECT_FLOAT_EQ(hero()->powerOverflow, 0.0f) << "a new fill starts a new overflow";
}

// --- the streak and the too-fast tap ---

TEST_F(HeroFight, ATapDuringAHardStrikeIsTooFast) {
    OpenDuel();
    attack_.Down(AttackSide());
    StepFor(0.3);
    attack_.Up();
    ASSERT_EQ(hero()->GetActionState(), Action::hardAnim);
    attack_.Down(AttackSide());
    attack_.Up();
    EXPECT_EQ(view().tooFastCounter, 1);
    EXPECT_TRUE(view().playerTooFastLabel->activeSelf());
}

TEST_F(HeroFight, LightBlowEventsInAHeavyMoveAndEventsOfACancelledBlowDealNothing) {
    OpenDuel();
    for (const Action heavy : {Action::hardAnim, Action::chargeAnim, Action::finisherAnim}) {
        hero()->ChangeActionState(heavy);
        hero()->DealDamage("normal2");
    }
    // A light action, in which normal1 would normally land, so that only the canceled flag can be
    // what stops it.
    hero()->ChangeActionState(Action::normalAnim);
    hero()->canceled = true;
    hero()->DealDamage("normal1");
    EXPECT_TRUE(hits_.entries().empty());
}

TEST_F(HeroFight, ASuccessfulMoveIsReportedUnlessTheHeroIsDisabled) {
    OpenDuel();
    // Declared before the connection, so it is destroyed after it; the handler keeps a reference
    // to this list.
    std::vector<Phase> reported;
    const engine::Connection connection = PlayerCombat::CombatMoveSuccess().Connect(
        [&reported](PlayerCombat&, Phase phase) { reported.push_back(phase); });
    hero()->ChangeActionState(Action::normalAnim);
    hero()->DealDamage("normal1");
    hero()->ChangeActionState(Action::hardAnim);
    hero()->DealDamage("hard");
    // The third report is sent directly and must not arrive, leaving just the two from the blows:
    // normal1 counts as Phase::light, hard as Phase::hard.
    hero()->disabled = true;
    hero()->SendSuccessfulMove(Phase::dodge);
    EXPECT_EQ(reported, (std::vector<Phase>{Phase::light, Phase::hard}));
}

}  // namespace
}  // namespace emberlore
