/*
 * Drives the enemy side of a duel through single decisions and checks the state, wait, hit or sign
 * that follows. Most tests open a fight with both fighters switched off, put them into a known
 * state, script the random rolls, call one step of the enemy by hand and read the result from its
 * fields or from the record of hits. A second group lets the fight run freely for cooldowns and
 * for the look of each kind, or opens it untouched to see the starting life and taunt. The
 * scripted rolls are used up in order, so a change in how many draws a decision makes shifts the
 * results here. Expected numbers rest on the fixture's attack of 100 and life of 1000.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/figure/animator.h"
#include "engine/platform/device.h"
#include "engine/random/random.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "frame/audio/combat_sound.h"
#include "frame/preference_keys.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "support/fight_harness.h"
#include "support/named_case.h"

namespace emberlore {
namespace {

using Action = HealthController::ActionState;
using Default = HealthController::DefaultState;
using Reaction = HealthController::AttackReaction;
using State = EnemyCombat::State;
using Kind = Enemy::EnemyType;
using Restriction = EnemyCombat::Restriction;
using DA = EnemyCombat::DefaultAction;

// One frame of the fight clock. Where a moment is only seen once a frame, the tests allow an error
// of one or two of these.
constexpr double kDt = 1.0 / 60.0;
// A round base, so that expected damage reads as a percentage: 175 is an attack of 1.75 times the
// base.
constexpr int kAttack = 100;
// One percent of this life is 10 points, which keeps the healing and armour results whole numbers.
constexpr int kEnemyLife = 1000;
// A piece of the warning text, matched against the log to count missing parts. It has to change
// together with the wording of that warning.
constexpr std::string_view kMissingPart = "has no part";

// The figure each kind is drawn as in the game.
Enemy Of(Kind kind) {
    // Indexed by the number behind the kind, so the order has to follow the enum. A new kind needs
    // its skin at the matching place.
    constexpr CombatSkin kSkins[] = {CombatSkin::armor, CombatSkin::bandit, CombatSkin::ogre,
                                     CombatSkin::beast, CombatSkin::undead, CombatSkin::dragon,
                                     CombatSkin::snake};
    Enemy enemy(kSkins[static_cast<int>(kind)]);
    enemy.id = 1;
    return enemy;
}

// A duel in which neither fighter decides by itself: the test makes the enemy's decisions one by one with
// its rolls scripted, and puts the hero into the state it needs (idle, attacking, blocking).
class EnemyFight : public testing_support::FightHarness {
protected:
    // Opens a fight and makes it predictable. The order matters: opening the fight gives the
    // fighters their life, as the life preference test shows, so the fixed numbers are written
    // after it, and Reset comes last to clear what the start clip left behind.
    void Open(Kind kind) {
        BootFights(kDt);
        OpenFight(Of(kind));
        // With both switched off, time, clips and delayed calls still move on in StepFor, but
        // decisions come from the test's own calls. A test that needs the enemy to carry on by
        // itself switches it on again.
        hero()->SetEnabled(false);
        enemy()->SetEnabled(false);
        StepFor(0.3);  // past the start clip
        // Far more life than the hits in these tests can take, so the hero does not fall in the
        // middle of a case.
        hero()->maxHealth = hero()->healthpoints = 1000000;
        hero()->character.armor = 0;
        EnemyCombat& foe = *enemy();
        foe.maxHealth = foe.healthpoints = kEnemyLife;
        foe.character.attack = kAttack;
        // With both crit sources at zero, a crit in a recorded hit can only come from the type of
        // attack, as with the human's hard strike.
        foe.character.crit = 0;
        foe.character.extraCritChance = 0.0;
        Reset();
    }
    // Idle, without a wait, a running cooldown or a special used.
    void Reset() {
        // Called again between the parts of one test. It leaves health, the restriction and the
        // hero alone, so a test that changes those has to put them back itself if a later part
        // depends on it.
        EnemyCombat& foe = *enemy();
        foe.ChangeStateToDefault();
        foe.ChangeDefaultState(Default::idle);
        foe.state = State::normal;
        // The waits and cooldowns are moments on the game clock, not durations: 0.0 has already
        // passed, while 1e9 is never reached in a test.
        foe.waitTill = 0.0;
        // Closed by default, so that an unblockable attack cannot slip into a test about something
        // else. Tests that want one set this to 0.0.
        foe.unblockableCooldown = 1e9;
        foe.berserkCounter = 0;
        foe.takenHits = 0;
        foe.SetHighlight(false);
        // Two of the kinds have a special with a cooldown of its own. For the others the cast
        // gives null and the line does nothing.
        if (auto* undead = dynamic_cast<EnemyCombatUndead*>(&foe)) undead->specialReady = 0.0;
        if (auto* monster = dynamic_cast<EnemyCombatMonster*>(&foe)) monster->specialReady = 0.0;
    }
    // Queues the values the enemy's next draws return, first one first. The list has to follow the
    // order in which the called code draws: usually the choice itself, then whatever the chosen
    // action draws.
    static void Rolls(const std::vector<double>& rolls) {
        engine::Random::Script(EnemyCombat::kRandomOwner, rolls);
    }
    // The roll that draws n of 0..99.
    static double Draw(int n) { return (n + 0.5) / 100.0; }
    static double Now() { return engine::Time::time(); }
    // Reads the switch given to the animator, not the colour on screen. The visible glow is
    // checked separately in FightLookTest.
    bool HighlightOn() { return enemy()->highlightAnimator->GetBool(EnemyCombat::kHighlightOn); }
    // The hits the enemy sent, as sent.
    std::vector<HealthController::Hit> EnemyHits() {
        // Built anew on each call, so a reference into the result lives only as long as the
        // returned vector. Tests that look at several fields keep the vector in a local first.
        std::vector<HealthController::Hit> sent;
        // Filtering by attacker keeps blows from the hero out of the count.
        for (const auto& entry : hits_.entries())
            if (entry.attacker == enemy()) sent.push_back(entry.hit);
        return sent;
    }
};

// --- default actions ---

struct DefaultCase : testing_support::NamedCase {
    Kind kind;
    // The first and last roll of a range are listed where possible, so a limit moved by one is
    // caught. For the armored kind 0 to 39 is an attack, 40 to 69 a rest, 70 to 79 an unblockable
    // attack and 80 to 99 a block.
    std::vector<std::pair<int, DA>> boundaries;  // a roll of 0..99 and what it must start
};

class DefaultActionTest : public EnemyFight, public testing::WithParamInterface<DefaultCase> {};

// Walks the boundaries in a single fight. Reset runs before each roll, because the action started
// by the previous one would otherwise still hold its state and wait.
TEST_P(DefaultActionTest, EachRangeStartsItsAction) {
    const DefaultCase& test = GetParam();
    Open(test.kind);
    for (const auto& [n, expected] : test.boundaries) {
        SCOPED_TRACE("roll " + std::to_string(n));
        Reset();
        // Opens the gate for unblockable attacks, which Reset has closed. Otherwise the rolls in
        // that range could not start one.
        enemy()->unblockableCooldown = 0.0;
        enemy()->healthpoints = kEnemyLife / 2;  // low enough for the undead to heal
        // The first value picks the action. The middle values after it serve the draws of the
        // action itself, and the waits expected below belong to them.
        Rolls({Draw(n), 0.5, 0.5});
        // No frame passes between this reading and the checks, so the waits can be compared
        // exactly.
        const double now = Now();
        enemy()->StartDefaultAction();
        EnemyCombat& foe = *enemy();
        switch (expected) {
            // The attack does not strike at once: the roll only starts a wait of 0.3 s, with the
            // strike still to come.
            case DA::preAttack:
                EXPECT_EQ(foe.state, State::waitingForAttack);
                EXPECT_DOUBLE_EQ(foe.waitTill, now + 0.3);
                break;
            case DA::rest:
                EXPECT_EQ(foe.state, State::normal);
                EXPECT_DOUBLE_EQ(foe.waitTill, now + 2.0);
                EXPECT_EQ(foe.GetDefaultState(), Default::idle);
                break;
            case DA::block:
                EXPECT_EQ(foe.state, State::blocking);
                EXPECT_TRUE(foe.IsBlocking());
                EXPECT_DOUBLE_EQ(foe.waitTill, now + 2.0);
                break;
            // A special has no state of its own, so it is recognised by its effect: the healing
            // action for the undead, and a first berserk step for the monster, counted up from the
            // 0 that Reset wrote.
            case DA::special:
                EXPECT_EQ(foe.state, State::normal);
                if (test.kind == Kind::undead) {
                    EXPECT_EQ(foe.GetActionState(), Action::healing);
                }
                if (test.kind == Kind::monster) {
                    EXPECT_EQ(foe.berserkCounter, 1);
                }
                break;
            case DA::unblockable:
                EXPECT_EQ(foe.state, State::prepareUnblockable);
                EXPECT_TRUE(HighlightOn());
                break;
        }
        // Checked after each of the other actions too, so a highlight switched on by a wrong
        // branch does not go unnoticed.
        if (expected != DA::unblockable) {
            EXPECT_FALSE(HighlightOn());
        }
        if (expected != DA::block) {
            EXPECT_FALSE(foe.IsBlocking());
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, DefaultActionTest, testing::Values(
    DefaultCase{"Armored", Kind::armored, {{0, DA::preAttack}, {39, DA::preAttack}, {40, DA::rest}, {69, DA::rest},
        {70, DA::unblockable}, {79, DA::unblockable}, {80, DA::block}, {99, DA::block}}},
    DefaultCase{"Human", Kind::human, {{0, DA::preAttack}, {59, DA::preAttack}, {60, DA::rest}, {84, DA::rest},
        {85, DA::block}, {99, DA::block}}},
    DefaultCase{"Humanoid", Kind::humanoid, {{39, DA::preAttack}, {40, DA::rest}, {64, DA::rest}, {65, DA::block},
        {79, DA::block}, {80, DA::unblockable}, {99, DA::unblockable}}},
    DefaultCase{"Beast", Kind::beast, {{49, DA::preAttack}, {50, DA::rest}, {69, DA::rest}, {70, DA::block},
        {79, DA::block}, {80, DA::unblockable}, {99, DA::unblockable}}},
    DefaultCase{"Undead", Kind::undead, {{29, DA::preAttack}, {30, DA::rest}, {49, DA::rest}, {50, DA::block},
        {64, DA::block}, {65, DA::special}, {79, DA::special}, {80, DA::unblockable}, {99, DA::unblockable}}},
    DefaultCase{"Monster", Kind::monster, {{19, DA::preAttack}, {20, DA::rest}, {34, DA::rest}, {35, DA::block},
        {49, DA::block}, {50, DA::special}, {64, DA::special}, {65, DA::unblockable}, {99, DA::unblockable}}},
    DefaultCase{"Snake", Kind::snake, {{0, DA::preAttack}, {24, DA::preAttack}, {25, DA::unblockable},
        {74, DA::unblockable}, {75, DA::rest}, {99, DA::rest}}}),
    testing_support::CaseName);
// clang-format on

struct NeverCase : testing_support::NamedCase {
    Kind kind;
    // The state that none of the hundred rolls may lead to for this kind.
    State never;
};

class DefaultNeverTest : public EnemyFight, public testing::WithParamInterface<NeverCase> {};

// However the roll falls: the human prepares no unblockable attack and the snake does not block.
TEST_P(DefaultNeverTest, NoRollStartsIt) {
    Open(GetParam().kind);
    // Tries the whole range rather than its limits, since the claim is that no part of it leads to
    // the state.
    for (int n = 0; n < 100; ++n) {
        Reset();
        // With the cooldown open, a missing unblockable attack is due to the kind and not to the
        // waiting time.
        enemy()->unblockableCooldown = 0.0;
        Rolls({Draw(n), 0.5});
        enemy()->StartDefaultAction();
        EXPECT_NE(enemy()->state, GetParam().never) << "roll " << n;
        // The second half of the condition limits this check to the snake's case. The human is
        // allowed to block, so for him the line holds whatever the roll.
        EXPECT_FALSE(enemy()->IsBlocking() && GetParam().never == State::blocking) << "roll " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DefaultNeverTest,
                         testing::Values(NeverCase{"HumanPreparesNoUnblockable", Kind::human,
                                                   State::prepareUnblockable},
                                         NeverCase{"SnakeDoesNotBlock", Kind::snake, State::blocking}),
                         testing_support::CaseName);

// --- the answer to a hero attack ---

struct AnswerCase : testing_support::NamedCase {
    Action heroAction;
    // Hits taken beforehand raise the chance of a block against a normal attack by 0.05 each: the
    // limit is 0.25 with none, 0.35 with two and 0.45 with four. Against a hard attack the limit
    // stays at 0.40 however many there were.
    int takenHits;
    double roll;
    // The limits belong to the lower answer: a roll of exactly 0.25 still blocks and one of
    // exactly 0.85 still strikes. Above 0.85 the enemy stands still for 1.2 s.
    State state;
    Action action = Action::defaultAnim;  // what the enemy starts at once
    double wait = 0.0;                    // the wait it starts; 0 for none
    bool blocking = false;
};

class AnswerTest : public EnemyFight, public testing::WithParamInterface<AnswerCase> {};

// Makes one reaction to a hero caught in the middle of an attack. The armored kind is used
// throughout, so the cases differ only in the attack, the hits taken and the roll.
TEST_P(AnswerTest, TheRollPicksBlockStrikeOrStandingStill) {
    const AnswerCase& test = GetParam();
    Open(Kind::armored);
    hero()->ChangeActionState(test.heroAction);
    // Written after Open, which sets the count back to zero.
    enemy()->takenHits = test.takenHits;
    Rolls({test.roll, 0.5});  // the answer, then its wait or the second of the light attacks
    const double now = Now();
    enemy()->ReactionStep();
    EXPECT_EQ(enemy()->state, test.state);
    EXPECT_EQ(enemy()->GetActionState(), test.action);
    // Without a wait the field must still hold the 0.0 from Reset, which shows that the answer
    // began at once.
    EXPECT_DOUBLE_EQ(enemy()->waitTill, test.wait > 0.0 ? now + test.wait : 0.0);
    EXPECT_EQ(enemy()->IsBlocking(), test.blocking);
    // A block raised at once uses up the hits that led to it, so the raised chance starts over
    // from zero.
    if (test.blocking) {
        EXPECT_EQ(enemy()->takenHits, 0);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Thresholds, AnswerTest, testing::Values(
    AnswerCase{"BlocksAtAQuarter", Action::normalAnim, 0, 0.25, State::waitingForBlock, Action::defaultAnim, 0.1},
    AnswerCase{"StrikesJustAboveIt", Action::normalAnim, 0, 0.26, State::waitingForLight, Action::defaultAnim, 0.2},
    AnswerCase{"EachTakenHitBlocksMoreOften", Action::normalAnim, 2, 0.35, State::waitingForBlock, Action::defaultAnim, 0.1},
    AnswerCase{"ButNoMore", Action::normalAnim, 2, 0.36, State::waitingForLight, Action::defaultAnim, 0.2},
    AnswerCase{"FourTakenHitsKeepABlockOfTwoSeconds", Action::normalAnim, 4, 0.45, State::keepBlock, Action::defaultAnim, 2.0, true},
    AnswerCase{"StrikesUpTo85", Action::normalAnim, 0, 0.85, State::waitingForLight, Action::defaultAnim, 0.2},
    AnswerCase{"StandsStillAbove", Action::normalAnim, 0, 0.86, State::uncancelableIdle, Action::defaultAnim, 1.2},
    AnswerCase{"AHardAttackIsBlockedUpTo40", Action::hardAnim, 0, 0.4, State::waitingForBlock, Action::defaultAnim, 0.1},
    AnswerCase{"AndAnsweredAtOnceAbove", Action::hardAnim, 0, 0.41, State::normal, Action::normalAnim},
    AnswerCase{"HardHitsDoNotCountTakenHits", Action::hardAnim, 3, 0.5, State::normal, Action::normalAnim}),
    testing_support::CaseName);
// clang-format on

// --- unblockable attacks ---

struct CooldownCase : testing_support::NamedCase {
    Kind kind;
    double cooldown;
};

class CooldownTest : public EnemyFight, public testing::WithParamInterface<CooldownCase> {};

// Fought freely against an idle hero: no glow in the first half of the cooldown, one soon after it; each
// preparation holds the next off for the whole cooldown.
TEST_P(CooldownTest, NoneInTheFirstHalfThenTheWholeCooldownFromEachPreparation) {
    // Open is not used here: it would switch the enemy off and push the cooldown away, and both
    // are what this test watches.
    const CooldownCase& test = GetParam();
    BootFights(kDt);
    OpenFight(Of(test.kind));
    hero()->SetEnabled(false);
    hero()->maxHealth = hero()->healthpoints = 1000000;
    enemy()->maxHealth = enemy()->healthpoints = kEnemyLife;
    // Works back to the moment the fight began, since the first cooldown is set to half its
    // length. For the armored kind, with 18 s, that is 9 s before the stored moment, and the next
    // line checks that it lies within two frames of now.
    const double start = enemy()->unblockableCooldown - 0.5 * test.cooldown;
    EXPECT_NEAR(start, Now(), 2 * kDt);
    EXPECT_DOUBLE_EQ(enemy()->GetUnblockableCooldown(), test.cooldown);

    std::vector<double> preparations;
    bool wasPreparing = false;
    // Long enough for two preparations. For 18 s the loop runs 51 s: the first is due between 9
    // and 15 s, and the second can come 18 s after it, which leaves time for the enemy to get
    // round to it.
    while (Now() < start + 2.5 * test.cooldown + 6.0) {
        StepFrames(1);
        const bool preparing = enemy()->state == State::prepareUnblockable;
        // The state lasts many frames, so only the frame in which it begins counts as a
        // preparation. Without the comparison with the previous frame one attack would be listed
        // many times.
        if (preparing && !wasPreparing) {
            preparations.push_back(Now());
            // The cooldown counts from the start of the preparation and not from the end of the
            // attack.
            EXPECT_NEAR(enemy()->unblockableCooldown, Now() + test.cooldown, kDt);
        }
        wasPreparing = preparing;
    }
    // Stops the test before the list is indexed, and makes sure there is a gap to measure.
    ASSERT_GE(preparations.size(), 2u);
    EXPECT_GE(preparations[0], start + 0.5 * test.cooldown);
    EXPECT_LT(preparations[0], start + 0.5 * test.cooldown + 6.0);
    // Checks the gap between neighbours. One frame is allowed because the moments are read after a
    // frame has been stepped.
    for (size_t i = 1; i < preparations.size(); ++i)
        EXPECT_GE(preparations[i] - preparations[i - 1], test.cooldown - kDt);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CooldownTest,
                         testing::Values(CooldownCase{"Armored", Kind::armored, 18.0},
                                         CooldownCase{"Human", Kind::human, 25.0},
                                         CooldownCase{"Humanoid", Kind::humanoid, 14.0},
                                         CooldownCase{"Monster", Kind::monster, 10.0},
                                         CooldownCase{"Snake", Kind::snake, 7.0}),
                         testing_support::CaseName);

struct LongBlockCase : testing_support::NamedCase {
    // Two seconds is the limit: 2.05 brings the attack and 1.95 does not. Even 5 s of blocking
    // brings none while the cooldown runs.
    double blockingTime;
    bool cooldownPassed;
    bool prepares;
};

class LongBlockTest : public EnemyFight, public testing::WithParamInterface<LongBlockCase> {};

// The human is chosen because none of his default rolls prepares an unblockable attack, so the one
// seen here has to come from the reaction to a long block.
TEST_P(LongBlockTest, AHeroBlockingLongerThanTwoSecondsGetsAnUnblockableAttack) {
    const LongBlockCase& test = GetParam();
    Open(Kind::human);
    hero()->ChangeDefaultState(Default::block);
    hero()->BlockingTime = test.blockingTime;
    // The remaining lines close the other ways into the preparation one by one, leaving the
    // blocking time and this cooldown to decide.
    enemy()->unblockableCooldown = test.cooldownPassed ? 0.0 : 1e9;
    enemy()->waitTill = 1e9;  // no default action either
    Rolls({0.99});            // the chance of each frame does not come
    enemy()->ReactionStep();
    // Compares two truth values, so the same line also proves that nothing is prepared in the
    // cases that expect nothing.
    EXPECT_EQ(enemy()->state == State::prepareUnblockable, test.prepares);
    EXPECT_EQ(HighlightOn(), test.prepares);
}

INSTANTIATE_TEST_SUITE_P(Cases, LongBlockTest,
                         testing::Values(LongBlockCase{"Past2Seconds", 2.05, true, true},
                                         LongBlockCase{"Under2Seconds", 1.95, true, false},
                                         LongBlockCase{"DuringTheCooldown", 5.0, false, false}),
                         testing_support::CaseName);

// The glow stays on through the taunt and the attack, and the attack follows the taunt.
TEST_F(EnemyFight, ThePreparedAttackFollowsTheTauntAndTheGlowEndsWithIt) {
    Open(Kind::armored);
    // Switched on again because the step from taunt to attack is made by the enemy's own update,
    // which Open has stopped.
    enemy()->SetEnabled(true);
    enemy()->ResetUnblockableCooldown();
    enemy()->StartPrepareUnblockable();
    EXPECT_EQ(enemy()->GetActionState(), Action::tauntAnim);
    // During the taunt the enemy cannot be interrupted, yet it does not count as attacking. The
    // two questions part here, and code that asks one must not use the other.
    EXPECT_TRUE(enemy()->IsUninterruptible());
    EXPECT_FALSE(enemy()->IsUnblockableAttacking());
    // Just past the taunt clip and inside the attack clip; the same time again further down passes
    // the end of the attack. Changed clip lengths in the harness would move both checks.
    StepFor(0.6);
    EXPECT_EQ(enemy()->state, State::unblockable);
    EXPECT_EQ(enemy()->GetActionState(), Action::powerAnim);
    EXPECT_TRUE(enemy()->IsUnblockableAttacking());
    EXPECT_TRUE(HighlightOn());
    StepFor(0.6);
    EXPECT_NE(enemy()->state, State::unblockable);
    EXPECT_FALSE(HighlightOn());
    // Guards the call to front, which has no meaning on an empty list.
    ASSERT_FALSE(EnemyHits().empty());
    EXPECT_TRUE(EnemyHits().front().ignoringBlock);
}

struct FallCase : testing_support::NamedCase {
    bool dies;
};

class FallWhilePreparingTest : public EnemyFight, public testing::WithParamInterface<FallCase> {};

// Covers the two ways of being stopped before the strike. Both must clear the state as well as the
// glow, or the fallen enemy would go on shining.
TEST_P(FallWhilePreparingTest, DeathOrStunEndsTheAttack) {
    Open(Kind::humanoid);
    enemy()->ResetUnblockableCooldown();
    enemy()->StartPrepareUnblockable();
    // Makes sure the glow was on, so that finding it off at the end proves something.
    ASSERT_TRUE(HighlightOn());
    if (GetParam().dies)
        enemy()->DrainHealth(enemy()->maxHealth);
    else
        enemy()->StartStun(1.0);
    // The enemy is switched off, so its state step is called by hand, once. The clean-up has to
    // happen within that single step.
    enemy()->StateStep();
    EXPECT_EQ(enemy()->state, State::normal);
    EXPECT_FALSE(HighlightOn());
}

INSTANTIATE_TEST_SUITE_P(Cases, FallWhilePreparingTest,
                         testing::Values(FallCase{"Death", true}, FallCase{"Stun", false}),
                         testing_support::CaseName);

// --- restrictions ---

struct RestrictionCase : testing_support::NamedCase {
    // Sets which decisions are open. Forbidding unblockable attacks alone leaves answers and
    // blocks; the two stricter settings close all three, but a plain attack remains possible under
    // each of them.
    Restriction restriction;
    bool prepares;
    bool answers;
    bool blocks;
};

class RestrictionTest : public EnemyFight, public testing::WithParamInterface<RestrictionCase> {};

// Tries each decision in turn on one enemy. Reset between the parts does not touch the
// restriction, so it holds from here to the end.
TEST_P(RestrictionTest, EachDecisionHasItsGate) {
    const RestrictionCase& test = GetParam();
    Open(Kind::armored);
    EnemyCombat& foe = *enemy();
    foe.EnemyRestriction = test.restriction;

    foe.ResetUnblockableCooldown();
    foe.StartPrepareUnblockable();
    EXPECT_EQ(foe.state == State::prepareUnblockable, test.prepares);
    Reset();
    // Now the same attack is tried through the enemy's own reaction, with the cooldown open and
    // both random ways to it rolled in its favour. A gate in only one of the paths would show
    // here.
    foe.unblockableCooldown = 0.0;
    Rolls({0.0, Draw(75), 0.5});  // the chance of each frame comes, then an unblockable default action
    foe.ReactionStep();
    EXPECT_EQ(foe.state == State::prepareUnblockable, test.prepares) << "by the reaction step";

    Reset();
    hero()->ChangeActionState(Action::normalAnim);
    // Keeps the default action out, so a strike in the state can only be the answer to the hero.
    foe.waitTill = 1e9;
    // A roll of 0.5 lies between 0.25 and 0.85, the range in which a normal attack is answered
    // with a strike.
    Rolls({0.5, 0.5});
    foe.ReactionStep();
    EXPECT_EQ(foe.state == State::waitingForLight, test.answers);
    // Returns the hero to rest, since Reset only deals with the enemy and the next parts are not
    // about an answer.
    hero()->ChangeStateToDefault();

    Reset();
    // 90 lies in the armored kind's block range of 80 to 99.
    Rolls({Draw(90), 0.5});
    foe.StartDefaultAction();
    EXPECT_EQ(foe.IsBlocking(), test.blocks);

    Reset();
    // Started directly, the attack goes ahead under each restriction, and a roll of 0.0 picks the
    // fast one.
    Rolls({0.0});
    foe.StartAttack();
    EXPECT_EQ(foe.GetActionState(), Action::fastAnim);
}

INSTANTIATE_TEST_SUITE_P(
    Gates, RestrictionTest,
    testing::Values(RestrictionCase{"None", Restriction::noRestriction, true, true, true},
                    RestrictionCase{"AttackAndBlock", Restriction::attackAndBlock, false, true, true},
                    RestrictionCase{"OnlyAttack", Restriction::onlyAttack, false, false, false},
                    RestrictionCase{"AllRestricted", Restriction::allRestricted, false, false, false}),
    testing_support::CaseName);

// --- dealing damage ---

struct DealCase : testing_support::NamedCase {
    Kind kind;
    // Matched with its exact spelling: "Hard" is not "hard" and leaves the base damage, as does an
    // empty text.
    const char* type;
    // The type gives the base and the kind adds to it. A jump bleeds for 150; the beast adds 50 to
    // its hits, so its jump bleeds for 200 and also passes the block, while the snake's stays at
    // 150 and can be blocked.
    HealthController::Hit expected;  // before the randomizing, which the rolls hold at × 1
};

class DealDamageTest : public EnemyFight, public testing::WithParamInterface<DealCase> {};

TEST_P(DealDamageTest, TheTypeAndTheKindShapeTheHit) {
    const DealCase& test = GetParam();
    Open(test.kind);
    // Starts above zero so that the check after the call can show that dealing damage clears the
    // count.
    enemy()->takenHits = 3;
    Rolls({0.5, 0.5, 0.5});  // no crit (no crit chance), × 1, the hero's answer
    enemy()->DealDamage(test.type);
    EXPECT_EQ(enemy()->takenHits, 0);
    // Kept in a local because the reference taken below points into it.
    const auto sent = EnemyHits();
    ASSERT_EQ(sent.size(), 1u);
    const HealthController::Hit& hit = sent.front();
    EXPECT_DOUBLE_EQ(hit.damage, test.expected.damage);
    EXPECT_DOUBLE_EQ(hit.stunDuration, test.expected.stunDuration);
    EXPECT_DOUBLE_EQ(hit.bleedingDamage, test.expected.bleedingDamage);
    EXPECT_EQ(hit.ignoringBlock, test.expected.ignoringBlock);
    EXPECT_EQ(hit.crit, test.expected.crit);
    // These two hold for each type in the table: bleeding from an enemy adds up, and its hits do
    // not stagger.
    EXPECT_TRUE(hit.isBleedingStacking);
    EXPECT_FALSE(hit.staggering);
}

using H = HealthController::Hit;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Types, DealDamageTest, testing::Values(
    DealCase{"ArmoredHard", Kind::armored, "hard", H{.damage = 175}},
    DealCase{"HumanHardPassesTheBlockAndAlwaysCrits", Kind::human, "hard",
             H{.damage = 175, .bleedingDamage = 100, .ignoringBlock = true, .crit = true}},
    DealCase{"HumanoidHardStuns", Kind::humanoid, "hard", H{.damage = 175, .stunDuration = 2}},
    DealCase{"BeastHardBleedsAsEveryBeastHit", Kind::beast, "beastHard", H{.damage = 175, .bleedingDamage = 50}},
    DealCase{"HumanFastBleeds", Kind::human, "fast", H{.damage = 100, .bleedingDamage = 100}},
    DealCase{"ArmoredFast", Kind::armored, "fast", H{.damage = 100}},
    DealCase{"MonsterFire", Kind::monster, "fire", H{.damage = 250, .ignoringBlock = true}},
    DealCase{"ArmoredPower", Kind::armored, "power", H{.damage = 200, .stunDuration = 2, .ignoringBlock = true}},
    DealCase{"SnakePower", Kind::snake, "power", H{.damage = 200, .stunDuration = 2, .ignoringBlock = true}},
    DealCase{"HumanoidFinisher", Kind::humanoid, "finisher", H{.damage = 200, .stunDuration = 2, .ignoringBlock = true}},
    DealCase{"UndeadSlime", Kind::undead, "slime", H{.damage = 0, .bleedingDamage = 250, .ignoringBlock = true}},
    DealCase{"BeastJumpPassesTheBlock", Kind::beast, "beastJump", H{.damage = 100, .bleedingDamage = 200, .ignoringBlock = true}},
    DealCase{"SnakeJumpDoesNot", Kind::snake, "beastJump", H{.damage = 100, .bleedingDamage = 150}},
    DealCase{"AnUnknownTypeKeepsTheBase", Kind::armored, "Hard", H{.damage = 100}},
    DealCase{"NoTypeKeepsTheBase", Kind::undead, "", H{.damage = 100}}),
    testing_support::CaseName);
// clang-format on

struct MultiplierCase : testing_support::NamedCase {
    bool countering;
    bool raging;
    // Two steps multiply by 1.3, a counter by 1.3 and rage by 1.2, one after the other. All
    // together 200 becomes 405.6, and the expected 405 shows that the fraction is dropped and not
    // rounded.
    int berserk;
    bool disabled;
    double damage;
};

class MultiplierTest : public EnemyFight, public testing::WithParamInterface<MultiplierCase> {};

// The flags are written straight into an armored enemy, so the multipliers are tested apart from
// the kinds that normally earn them.
TEST_P(MultiplierTest, CounterRageAndBerserkMultiplyADisabledFighterDealsNothing) {
    const MultiplierCase& test = GetParam();
    Open(Kind::armored);
    enemy()->isCountering = test.countering;
    enemy()->isRaging = test.raging;
    enemy()->berserkCounter = test.berserk;
    enemy()->disabled = test.disabled;
    Rolls({0.5, 0.5, 0.5});
    enemy()->DealDamage("power");
    const auto sent = EnemyHits();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_DOUBLE_EQ(sent.front().damage, test.damage);
    // A disabled fighter still sends its hit, but emptied: the stun goes together with the damage.
    EXPECT_DOUBLE_EQ(sent.front().stunDuration, test.disabled ? 0.0 : 2.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiplierTest,
                         testing::Values(MultiplierCase{"Plain", false, false, 0, false, 200},
                                         MultiplierCase{"Counter", true, false, 0, false, 260},
                                         MultiplierCase{"Rage", false, true, 0, false, 240},
                                         MultiplierCase{"CounterThenRage", true, true, 0, false, 312},
                                         MultiplierCase{"TwoBerserkSteps", false, false, 2, false, 260},
                                         MultiplierCase{"All", true, true, 2, false, 405},
                                         MultiplierCase{"Disabled", true, true, 2, true, 0}),
                         testing_support::CaseName);

struct FallenCase : testing_support::NamedCase {
    bool dead;
};

class FallenDealsNothingTest : public EnemyFight, public testing::WithParamInterface<FallenCase> {};

// Unlike a disabled fighter, which sends a hit of zero, a dead or stunned one sends none at all.
// The count of hits taken is cleared all the same, so that has to happen before or apart from the
// early exit.
TEST_P(FallenDealsNothingTest, ADeadOrStunnedFighterSendsNoHit) {
    Open(Kind::human);
    if (GetParam().dead)
        enemy()->DrainHealth(enemy()->maxHealth);
    else
        enemy()->StartStun(2.0);
    enemy()->takenHits = 2;
    enemy()->DealDamage("hard");
    EXPECT_TRUE(EnemyHits().empty());
    EXPECT_EQ(enemy()->takenHits, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FallenDealsNothingTest,
                         testing::Values(FallenCase{"Dead", true}, FallenCase{"Stunned", false}),
                         testing_support::CaseName);

// --- receiving damage ---

enum class Sign { none, stunImmune, staggeringImmune, bleedingImmune };

// Has its own name and printer instead of the shared base, because designated initialisers cannot
// name a member of a base. They also have to follow the order of declaration, so moving a field
// here breaks the table.
struct ReceiveCase {
    const char* name;
    Kind kind;
    bool blocking = false;
    bool countering = false;
    bool staggeringNow = false;
    H hit = {.damage = 100};
    Reaction reaction = Reaction::hit;
    // Armour takes 15 of 100 from the armored, undead and monster kinds, and 30 from an armored
    // one that counters, while a human loses 110. A block leaves about a third: 28 of 85 and 36 of
    // 110.
    int lifeLost = 0;
    // A single value, because one sign at most is up. When the monster shrugs off a stun and a
    // stagger in the same hit, the staggering sign wins.
    Sign sign = Sign::none;
    bool stunned = false;
    bool staggers = false;
    bool bleeds = false;
    // Only a blocked hit on the armored kind starts a counter; the undead blocks just as hard but
    // does not strike back.
    bool startsCounter = false;

    friend std::ostream& operator<<(std::ostream& out, const ReceiveCase& test) { return out << test.name; }
};

class ReceiveDamageTest : public EnemyFight, public testing::WithParamInterface<ReceiveCase> {};

TEST_P(ReceiveDamageTest, ArmourBlockAndImmunitiesShapeTheHit) {
    const ReceiveCase& test = GetParam();
    Open(test.kind);
    EnemyCombat& foe = *enemy();
    // The situation is set up after Open, whose Reset would undo the first and the third of these.
    if (test.blocking) foe.ChangeDefaultState(Default::block);
    if (test.countering) foe.StartCounter(10.0);
    if (test.staggeringNow) foe.ChangeActionState(Action::staggeringAnim);
    Rolls({0.5, 0.5, 0.5});
    const H& hit = test.hit;
    EXPECT_EQ(foe.ReceiveDamage(hit.damage, hit.stunDuration, true, hit.bleedingDamage, hit.ignoringBlock,
                                hit.crit, hit.staggering),
              test.reaction);
    EXPECT_EQ(kEnemyLife - foe.healthpoints, test.lifeLost);
    // Blocked and shrugged off hits count as well, which is what later raises the chance of a
    // block.
    EXPECT_EQ(foe.takenHits, 1);
    EXPECT_EQ(foe.stunImmuneSign->activeSelf(), test.sign == Sign::stunImmune);
    EXPECT_EQ(foe.staggeringImmuneSign->activeSelf(), test.sign == Sign::staggeringImmune);
    EXPECT_EQ(foe.bleedingImmuneSign->activeSelf(), test.sign == Sign::bleedingImmune);
    EXPECT_EQ(foe.IsStunned(), test.stunned);
    EXPECT_EQ(foe.IsStaggering(), test.staggers);
    EXPECT_EQ(foe.IsBleeding(), test.bleeds);
    // A counter that the test itself started must outlast the hit, so either source makes the flag
    // true.
    EXPECT_EQ(foe.isCountering, test.startsCounter || test.countering);
    if (test.reaction != Reaction::hit) {
        EXPECT_TRUE(foe.blockSign->activeSelf());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, ReceiveDamageTest, testing::Values(
    ReceiveCase{.name = "ArmoredArmour", .kind = Kind::armored, .lifeLost = 85},
    ReceiveCase{.name = "ArmoredArmourWhileCountering", .kind = Kind::armored, .countering = true, .lifeLost = 70},
    ReceiveCase{.name = "ArmoredBlockIsHardAndCounters", .kind = Kind::armored, .blocking = true, .reaction = Reaction::hardBlocked,
                .lifeLost = 28, .startsCounter = true},
    ReceiveCase{.name = "ArmoredShrugsOffStagger", .kind = Kind::armored, .hit = {.damage = 100, .staggering = true}, .lifeLost = 85,
                .sign = Sign::staggeringImmune},
    ReceiveCase{.name = "UndeadBlockIsHard", .kind = Kind::undead, .blocking = true, .reaction = Reaction::hardBlocked, .lifeLost = 28},
    ReceiveCase{.name = "UndeadShrugsOffBleeding", .kind = Kind::undead, .hit = {.damage = 100, .bleedingDamage = 50}, .lifeLost = 85,
                .sign = Sign::bleedingImmune},
    ReceiveCase{.name = "HumanTakesMore", .kind = Kind::human, .lifeLost = 110},
    ReceiveCase{.name = "HumanBlocks", .kind = Kind::human, .blocking = true, .reaction = Reaction::blocked, .lifeLost = 36},
    ReceiveCase{.name = "HumanBleeds", .kind = Kind::human, .hit = {.damage = 100, .bleedingDamage = 50},
                .lifeLost = 120, .bleeds = true},  // the first tick comes at once
    ReceiveCase{.name = "HumanoidShrugsOffStun", .kind = Kind::humanoid, .hit = {.damage = 100, .stunDuration = 2}, .lifeLost = 100,
                .sign = Sign::stunImmune},
    ReceiveCase{.name = "HumanoidStaggers", .kind = Kind::humanoid, .hit = {.damage = 100, .staggering = true}, .lifeLost = 100,
                .staggers = true},
    ReceiveCase{.name = "MonsterArmour", .kind = Kind::monster, .lifeLost = 85},
    ReceiveCase{.name = "MonsterShrugsOffStunAndStagger", .kind = Kind::monster,
                .hit = {.damage = 100, .stunDuration = 2, .staggering = true}, .lifeLost = 85,
                .sign = Sign::staggeringImmune},
    ReceiveCase{.name = "MonsterShrugsOffStun", .kind = Kind::monster, .hit = {.damage = 100, .stunDuration = 2}, .lifeLost = 85,
                .sign = Sign::stunImmune},
    ReceiveCase{.name = "SnakeIsStunned", .kind = Kind::snake, .hit = {.damage = 100, .stunDuration = 2}, .lifeLost = 100,
                .stunned = true},
    ReceiveCase{.name = "SnakeBlockIsPassedByAHitIgnoringIt", .kind = Kind::snake, .blocking = true,
                .hit = {.damage = 100, .ignoringBlock = true}, .lifeLost = 100},
    ReceiveCase{.name = "StaggeringTakesHalfAgain", .kind = Kind::beast, .staggeringNow = true, .lifeLost = 150}),
    testing_support::CaseName);
// clang-format on

struct RageCase : testing_support::NamedCase {
    // The limit itself is outside: 0.049 enrages and 0.05 does not.
    double roll;
    bool rages;
};

class BeastRageTest : public EnemyFight, public testing::WithParamInterface<RageCase> {};

TEST_P(BeastRageTest, AHitEnragesOneTimeInTwenty) {
    Open(Kind::beast);
    Rolls({GetParam().roll});
    enemy()->ReceiveDamage(10, 0, true, 0, false, false, false);
    EXPECT_EQ(enemy()->isRaging, GetParam().rages);
    // The rage has to end without help: the enemy is switched off, so its end cannot depend on its
    // own update. The extra tenth leaves room past the 7 s.
    StepFor(7.1);
    EXPECT_FALSE(enemy()->isRaging);
}

INSTANTIATE_TEST_SUITE_P(Rolls, BeastRageTest,
                         testing::Values(RageCase{"Under5", 0.049, true}, RageCase{"At5", 0.05, false}),
                         testing_support::CaseName);

TEST_F(EnemyFight, AHitOnTheDeadOnlyCountsIt) {
    Open(Kind::beast);
    enemy()->DrainHealth(enemy()->maxHealth);
    // Cleared after the death, so the 1 below comes from this hit alone.
    enemy()->takenHits = 0;
    // The hit carries a stun, bleeding, a crit and a stagger, so each effect that should stop at
    // the dead has a chance to show. Life must stay at 0 and not go below it.
    EXPECT_EQ(enemy()->ReceiveDamage(100, 2, true, 50, false, true, true), Reaction::dead);
    EXPECT_EQ(enemy()->takenHits, 1);
    EXPECT_EQ(enemy()->healthpoints, 0);
    EXPECT_FALSE(enemy()->IsBleeding());
    EXPECT_FALSE(enemy()->isRaging);
}

struct IncomingCase : testing_support::NamedCase {
    bool blocking;
    double roll;
    State state;
    double wait;
};

class IncomingHitTest : public EnemyFight, public testing::WithParamInterface<IncomingCase> {};

// The same small hit meets a raised block or an open fighter. A block answers with a counter up to
// and including a roll of 0.8.
TEST_P(IncomingHitTest, ABlockedHitIsCounteredAnOpenOneHoldsTheFighterStill) {
    const IncomingCase& test = GetParam();
    Open(Kind::human);
    if (test.blocking) enemy()->ChangeDefaultState(Default::block);
    // Set in both cases, even without a raised block, so the open case shows that the hit pulls
    // the fighter out of this state.
    enemy()->state = State::blocking;
    // Five seconds is unlike the other waits, so finding it unchanged proves that the blocking
    // went on as before.
    enemy()->waitTill = Now() + 5.0;
    Rolls({test.roll, 0.5});
    const double now = Now();
    enemy()->ReceiveDamage(10, 0, true, 0, false, false, false);
    EXPECT_EQ(enemy()->state, test.state);
    EXPECT_DOUBLE_EQ(enemy()->waitTill, now + test.wait);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncomingHitTest,
    testing::Values(IncomingCase{"BlockedCounters", true, 0.8, State::waitingForCounter, 0.25},
                    IncomingCase{"BlockedKeepsBlocking", true, 0.81, State::blocking, 5.0},
                    IncomingCase{"OpenStandsAQuarterSecond", false, 0.0, State::uncancelableIdle, 0.25}),
    testing_support::CaseName);

// --- specials ---

TEST_F(EnemyFight, AMonsterTwiceBerserkDealsAThirdMoreOrMore) {
    Open(Kind::monster);
    // 50 is the first roll of the monster's special range, and both default actions below get it.
    Rolls({Draw(50), Draw(50), 0.5, 0.5, 0.5});
    enemy()->StartDefaultAction();
    EXPECT_EQ(enemy()->GetActionState(), Action::beastTaunt);
    // The same roll now meets a special that is not ready again, so the counter has to stay at 1.
    enemy()->StartDefaultAction();  // its cooldown runs
    EXPECT_EQ(enemy()->berserkCounter, 1);
    // Called directly, the special does not ask for its cooldown, and so the second step is
    // counted.
    enemy()->ApplySpecial();  // as the fire clip does
    EXPECT_EQ(enemy()->berserkCounter, 2);
    enemy()->DealDamage("fast");
    ASSERT_EQ(EnemyHits().size(), 1u);
    EXPECT_GE(EnemyHits().front().damage, 1.3 * kAttack);
}

struct HealCase : testing_support::NamedCase {
    int life;
    // The steps give 5, 10 and 20 percent of the full life: 500 + 50 + 100 + 200 = 850. From 690
    // the sum would be 1040, which is cut to 1000. At exactly 700 no healing starts.
    int healed;  // after the three steps of the clip; the same life when it does not heal
};

class UndeadHealingTest : public EnemyFight, public testing::WithParamInterface<HealCase> {};

TEST_P(UndeadHealingTest, BelowSeventyPercentItHealsInThreeGrowingSteps) {
    const HealCase& test = GetParam();
    Open(Kind::undead);
    enemy()->healthpoints = test.life;
    // 70 lies in the undead's special range of 65 to 79, so whether it heals depends on its life
    // alone.
    Rolls({Draw(70)});
    enemy()->StartDefaultAction();
    const bool heals = test.healed != test.life;
    EXPECT_EQ(enemy()->GetActionState() == Action::healing, heals);
    // The healing cannot be broken off by a blow, and that protection must not appear when no
    // healing began.
    EXPECT_EQ(enemy()->IsUninterruptible(), heals);
    StepFor(0.6);  // the whole clip
    EXPECT_EQ(enemy()->healthpoints, test.healed);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndeadHealingTest,
                         testing::Values(HealCase{"HalfLife", 500, 850}, HealCase{"NearlyFull", 690, 1000},
                                         HealCase{"SeventyPercent", 700, 700}),
                         testing_support::CaseName);

TEST_F(EnemyFight, UndeadStepsComeRoundAgainAndTheDeadDoNotHeal) {
    Open(Kind::undead);
    enemy()->healthpoints = 100;
    // Adds 50, 100 and 200, then starts again with 50. Applied directly, the special does not
    // check the 70 percent limit.
    for (const int expected : {150, 250, 450, 500}) {
        enemy()->ApplySpecial();
        EXPECT_EQ(enemy()->healthpoints, expected);
    }
    enemy()->DrainHealth(enemy()->maxHealth);
    enemy()->ApplySpecial();
    EXPECT_EQ(enemy()->healthpoints, 0);
}

struct UndeadHitCase : testing_support::NamedCase {
    bool heroBlocks;
    // 30 is three percent of the full life of 1000. Three percent of the damage would be 3, and of
    // the present life 15.
    int healed;
};

class UndeadHitHealsTest : public EnemyFight, public testing::WithParamInterface<UndeadHitCase> {};

TEST_P(UndeadHitHealsTest, EachHitThatLandsHealsThreePercent) {
    Open(Kind::undead);
    enemy()->healthpoints = 500;
    if (GetParam().heroBlocks) hero()->ChangeDefaultState(Default::block);
    Rolls({0.5, 0.5, 0.5, 0.5});
    enemy()->DealDamage("fast");
    EXPECT_EQ(enemy()->healthpoints - 500, GetParam().healed);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndeadHitHealsTest,
                         testing::Values(UndeadHitCase{"Landed", false, 30},
                                         UndeadHitCase{"Blocked", true, 0}),
                         testing_support::CaseName);

// --- the start ---

struct LifeCase : testing_support::NamedCase {
    Kind kind;
    int level;
};

class EnemyLifeTest : public testing_support::FightHarness, public testing::WithParamInterface<LifeCase> {};

// Uses the harness without Open, which would overwrite the life being checked. The levels differ
// in sign and size to show that the preference overrides them.
TEST_P(EnemyLifeTest, TheEnemyLifePreferenceGivesEveryEnemyThatLife) {
    // Has to be set before the fight opens, because the enemy takes its life while starting.
    prefs::kEnemyLife.Set(50);
    BootFights(kDt);
    Enemy enemy = Of(GetParam().kind);
    enemy.level = GetParam().level;
    OpenFight(enemy);
    // The local enemy hides the harness function of the same name, so the call needs this.
    EXPECT_EQ(this->enemy()->maxHealth, 50);
    EXPECT_EQ(this->enemy()->healthpoints, 50);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyLifeTest,
                         testing::Values(LifeCase{"WeakBeast", Kind::beast, -3},
                                         LifeCase{"Armored", Kind::armored, 0},
                                         LifeCase{"StrongMonster", Kind::monster, 6}),
                         testing_support::CaseName);

struct StartCase : testing_support::NamedCase {
    Kind kind;
    // Picks the animation set and goes with the beast taunt. The monster and the snake use it too,
    // so it says more than the kind named beast.
    bool isBeast;
    bool humanVoice;
    Action taunt;
};

class EnemyStartTest : public testing_support::FightHarness, public testing::WithParamInterface<StartCase> {};

// On the shipped clips: the kind's animation set and voice, and its taunt as it starts.
TEST_P(EnemyStartTest, EachKindStartsWithItsTaunt) {
    const StartCase& test = GetParam();
    BootFights(kDt);
    OpenFight(Of(test.kind), true, false);
    EXPECT_EQ(enemy()->Kind(), test.kind);
    EXPECT_EQ(enemy()->anim->GetBool(EnemyCombat::kIsBeast), test.isBeast);
    EXPECT_EQ(enemy()->combatSound->isHuman, test.humanVoice);
    EXPECT_EQ(enemy()->GetActionState(), test.taunt);
    EXPECT_EQ(LoggedErrors(), "");
    // An incomplete figure would only be warned about and not reported as an error, so the
    // warnings are counted separately.
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, kMissingPart), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, EnemyStartTest, testing::Values(
    StartCase{"Armored", Kind::armored, false, true, Action::tauntAnim},
    StartCase{"Human", Kind::human, false, true, Action::tauntAnim},
    StartCase{"Humanoid", Kind::humanoid, false, false, Action::tauntAnim},
    StartCase{"Beast", Kind::beast, true, false, Action::beastTaunt},
    StartCase{"Undead", Kind::undead, false, false, Action::tauntAnim},
    StartCase{"Monster", Kind::monster, true, false, Action::beastTaunt},
    StartCase{"Snake", Kind::snake, true, false, Action::beastTaunt}),
    testing_support::CaseName);
// clang-format on

// --- the look of it ---

struct LookCase : testing_support::NamedCase {
    Kind kind;
    bool glowing;
    bool stunningHit = false;  // which it shrugs off
};

class FightLookTest : public testing_support::FightHarness, public testing::WithParamInterface<LookCase> {};

// A fight against each kind on the shipped clips, a moment after a few exchanges; the glow shows only while
// an unblockable attack is prepared. With EMBERLORE_SHOTS set, each is drawn there to be looked at.
TEST_P(FightLookTest, TheGlowShowsOnlyWhileAnUnblockableAttackIsPrepared) {
    const LookCase& test = GetParam();
    BootFights(kDt);
    OpenFight(Of(test.kind), true, false);
    // Both fighters act freely in this test, and neither may fall before the picture is taken.
    hero()->maxHealth = hero()->healthpoints = 1000000;
    enemy()->maxHealth = enemy()->healthpoints = 1000000;
    // Keeps the enemy from preparing an unblockable attack by itself, so a glow can only come from
    // the lines below.
    enemy()->unblockableCooldown = 1e9;
    StepFor(2.5);
    if (test.glowing) {
        enemy()->waitTill = 1e9;  // it stands and glows
        enemy()->ResetUnblockableCooldown();
        enemy()->StartPrepareUnblockable();
        StepFor(0.5);
    }
    if (test.stunningHit) {
        // The hit ignores blocks, because the enemy may have raised one during the free fight and
        // the stun would then not be put to the test.
        enemy()->ReceiveDamage(10, 2.0, true, 0, true, false, false);
        StepFrames(2);
        // Asks for the whole chain of parents, since a sign switched on under a hidden parent
        // would not be seen.
        EXPECT_TRUE(enemy()->stunImmuneSign->activeInHierarchy());
    }
    const auto* glow = enemy()->highlightObject->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(glow, nullptr);
    if (test.glowing) {
        EXPECT_GT(glow->color.a, 0.5f);
    } else {
        EXPECT_FLOAT_EQ(glow->color.a, 0.0f);
    }
    // Without the variable no file is written and the test still checks the glow. The case name
    // goes into the file name, so names must differ or pictures overwrite each other.
    if (const std::string shots = engine::EnvironmentVariable("EMBERLORE_SHOTS"); !shots.empty()) {
        EXPECT_TRUE(engine::SavePng(engine::RenderFrame(), shots + "/fight_" + test.name + ".png"));
    }
    EXPECT_EQ(LoggedErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FightLookTest,
    testing::Values(LookCase{"Armored", Kind::armored, false}, LookCase{"Human", Kind::human, false},
                    LookCase{"Humanoid", Kind::humanoid, false},
                    LookCase{"HumanoidShrugsOffAStun", Kind::humanoid, false, true},
                    LookCase{"Beast", Kind::beast, false}, LookCase{"Undead", Kind::undead, false},
                    LookCase{"Monster", Kind::monster, false}, LookCase{"Snake", Kind::snake, false},
                    LookCase{"MonsterGlowing", Kind::monster, true}),
    testing_support::CaseName);

// --- faults ---

TEST_F(EnemyFight, AMissingPartIsLoggedOnceAndTheFightGoesOnWithoutIt) {
    Open(Kind::armored);
    engine::GameObject::Destroy(enemy()->highlightObject.get());
    engine::GameObject::Destroy(enemy()->bleedingImmuneSign.get());
    StepFrames(1);
    // Taken after the parts are gone and a frame has passed, so only warnings from the two calls
    // below are counted.
    const int before = logs_.Count(engine::LogType::Warning, kMissingPart);
    enemy()->SetReferences(enemy()->enemyProperties);
    // The second call must stay silent: two missing parts give two warnings, not four.
    enemy()->SetReferences(enemy()->enemyProperties);
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, kMissingPart) - before, 2);
    EXPECT_EQ(enemy()->highlightAnimator.get(), nullptr);

    // From here the enemy runs by itself through a whole unblockable attack, whose glow has
    // nothing left to switch on.
    enemy()->SetEnabled(true);
    enemy()->ResetUnblockableCooldown();
    enemy()->StartPrepareUnblockable();
    EXPECT_EQ(enemy()->state, State::prepareUnblockable);
    StepFor(1.5);
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(EnemyFight, AFigureWithoutSignsOrTrailNamesOnlyWhatIsMissing) {
    // Only the surroundings are started and no fight is opened; the fighter is put on an empty
    // object instead of a figure.
    BootFights(kDt);
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* fighter = bare->AddComponent<EnemyCombatArmored>();
    const int before = logs_.Count(engine::LogType::Warning, kMissingPart);
    fighter->SetReferences(Of(Kind::armored));
    fighter->SetReferences(Of(Kind::armored));
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, kMissingPart) - before, 2);  // the signs and the trail
    // Stun, bleeding and stagger in one hit lead through the code that would show signs. It must
    // still report a normal hit with no sign to show.
    EXPECT_EQ(fighter->ReceiveDamage(10, 2, true, 10, false, false, true), Reaction::hit);
    // The object was made by the test outside a fight, so the test also removes it.
    engine::GameObject::Destroy(bare);
}

TEST_F(EnemyFight, NoDelayedCallOfAFighterRunsOnceTheViewIsGone) {
    Open(Kind::beast);
    EnemyCombat& foe = *enemy();
    // Each of these calls leaves something to happen later: the end of rage, counter and stun,
    // further bleeding and the hiding of a sign.
    foe.StartRage(7.0);
    foe.StartCounter(3.0);
    foe.StartStun(2.0);
    foe.StartBleeding(100.0, true);
    foe.ShowImmuneSign(foe.stunImmuneSign.get());
    // The fighter goes with the view, so the reference above must not be used after this line.
    menu().ChangeScene(ViewIndex::level);
    // Longer than the longest delay, the 7 s of rage, so a call that outlived its fighter would
    // have come by now and left an error in the log.
    StepFor(12.0);
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
