/*
 * Checks the fighter base class on a minimal subclass: what a single hit does, how bleedings tick
 * over time, and how stun, rage, counter, signs, healing, death and actions start and end. The
 * fixture builds a figure with an animator and stand-alone or attached signs, steps it past its
 * start clip and hands it to the test. Tests then call the fighter directly and step the engine
 * clock, since effects run out and clips change only as time passes. Results are read from life,
 * states, sign texts, light colours and a shared count of deaths.
 */
#include "hero/combat/health_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/figure/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "support/engine_test.h"
#include "support/fight_fixture.h"
#include "support/named_case.h"

namespace emberlore {
namespace {

using engine::GameObject;
using Action = HealthController::ActionState;
using Default = HealthController::DefaultState;
using Reaction = HealthController::AttackReaction;
using testing_support::TestFighterAnimations;

// The least a fighter needs: it blocks when its block state is on, and says what its animations sent it.
class TestFighter final : public HealthController {
public:
    // The name given here is also the key under which a test scripts this fighter's random values,
    // so the two must stay equal.
    TestFighter() : HealthController("testFighter") {}

    void SetSkin() override {}
    bool IsUnblockableAttacking() const override { return false; }
    bool IsUninterruptible() const override { return uninterruptible; }
    bool IsEnemyRestricted() const override { return restricted; }
    // Works out the blocked share and leaves the rest to ApplyDamage. A blocked hit keeps a fifth,
    // truncated to whole points: 30 becomes 6. With ignoringBlock the hit counts as unblocked even
    // in the block state, so it lands in full.
    AttackReaction ReceiveDamage(double damage, double stunDuration, bool isBleedingStacking,
                                 double bleedingDamage, bool ignoringBlock, bool crit,
                                 bool staggering) override {
        // A dead fighter answers before ApplyDamage is reached, so a late hit changes nothing and
        // is still reported as dead.
        if (IsDead()) return AttackReaction::dead;
        const bool blocked = IsBlocking() && !ignoringBlock;
        ApplyDamage(static_cast<int>(blocked ? damage * 0.2 : damage), stunDuration, isBleedingStacking,
                    bleedingDamage, blocked, crit, staggering);
        // Death is asked for again after the damage, and before the block, so a hit that kills is
        // reported as dead even when it was blocked.
        return IsDead() ? AttackReaction::dead : blocked ? AttackReaction::blocked : AttackReaction::hit;
    }

    // Both switches are read anew at each query, so a test can flip them at any moment. An
    // uninterruptible fighter still loses life and bleeds but is neither stunned nor staggered; a
    // restricted one skips the damage clip but can be stunned.
    bool uninterruptible = false;
    bool restricted = false;
    // Messages in order of arrival, each as "method:argument", such as "DealDamage:normal1".
    // Nothing clears the list, so comparing all of it also shows that an event came only once.
    std::vector<std::string> messages;

private:
    void OnMessage(std::string_view method, std::string_view argument) override {
        messages.push_back(std::string(method) + ":" + std::string(argument));
    }
};

// Counts the calls instead of setting a flag, so that a death reported twice shows up as 2.
class DeathCount final : public CombatSceneLink {
public:
    void CharacterDied() override { ++deaths; }
    int deaths = 0;
};

// The child must be called "DamageText", as OpenSign looks the number up by that name. The sign
// starts hidden, so OpenSign finds none on show until the fighter opens one.
GameObject* NumberSign(const char* name, GameObject* parent) {
    GameObject* sign = GameObject::Create(name, parent);
    GameObject::Create("DamageText", sign)->AddComponent<engine::WorldText>();
    sign->SetActive(false);
    return sign;
}

// A light (child 0) with a picture and a label, and for bleeding a jumping number (child 1).
GameObject* EffectSign(const char* name) {
    GameObject* sign = GameObject::Create(name);
    GameObject* light = GameObject::Create("Light", sign);
    // Black is the unlit start colour; IsLit looks for white, so a sign counts as lit only once
    // the fighter has changed it.
    light->AddComponent<engine::SpriteRenderer>()->color = engine::Color::Black();
    light->AddComponent<engine::WorldText>();
    GameObject::Create("Number", sign)->AddComponent<engine::WorldText>();
    return sign;
}

class HealthControllerTest : public testing_support::EngineTest {
protected:
    HealthControllerTest() { fighter_ = NewFighter("Fighter"); }

    // Builds a fighter with 1000 life and all its signs. It steps the engine, so a call in the
    // middle of a test also moves time on for the fighters already there.
    TestFighter* NewFighter(const char* name) {
        GameObject* figure = GameObject::Create(name);
        figure->AddComponent<engine::Animator>(TestFighterAnimations::Load());
        auto* fighter = figure->AddComponent<TestFighter>();
        fighter->maxHealth = fighter->healthpoints = 1000;
        fighter->combatManager = &scene_;
        // Each pair holds the address of a sign field and the name for its object. That name is
        // what OpenSign puts before the number, as in "Crit 7".
        for (const auto& [sign, signName] : {std::pair{&fighter->bloodSign, "Blood"},
                                             {&fighter->critSign, "Crit"},
                                             {&fighter->scratchSign, "Scratch"},
                                             {&fighter->missSign, "Miss"}})
            *sign = NumberSign(signName, figure);
        fighter->stunSign = NumberSign("Stun", figure);
        fighter->bleedingSign = EffectSign("Bleeding");
        fighter->parrySign = EffectSign("Parry");
        fighter->rageSign = EffectSign("Rage");
        // Past the start clip, standing in the idle state.
        StepSeconds(TestFighterAnimations::kStartLength + 0.05);
        return fighter;
    }

    TestFighter& fighter() { return *fighter_; }
    engine::Animator& anim() { return *fighter_->anim; }

    // The number sign on show, as "Name number", or "" when none is.
    std::string OpenSign() const {
        for (GameObject* sign :
             {fighter_->bloodSign.get(), fighter_->critSign.get(), fighter_->scratchSign.get()}) {
            // The first active sign wins, in the order blood, crit, scratch. Reading "Crit 7"
            // therefore also proves that the blood sign is closed. The miss sign is not looked at.
            if (sign->activeSelf())
                return sign->name() + " " +
                       sign->FindChild("DamageText")->GetComponent<engine::WorldText>()->text;
        }
        return "";
    }
    // Compares with pure white, so any colour in between counts as unlit. The light has to be the
    // sign's first child.
    static bool IsLit(const engine::WeakRef<GameObject>& sign) {
        return sign->GetChild(0)->GetComponent<engine::SpriteRenderer>()->color == engine::Color::White();
    }

    // One link serves every fighter made by NewFighter, so the count covers all of them together.
    DeathCount scene_;
    TestFighter* fighter_ = nullptr;
};

// ApplyDamage: which of its steps run for which kind of hit.
struct DamageCase {
    const char* name;
    // Cases name only the fields they change, and C++ wants designated initializers in the order
    // of declaration. A field added or moved here must fit the order used in the cases.
    int health = 100;
    bool disabled = false;
    bool uninterruptible = false;
    bool restricted = false;
    int damage = 30;
    double stun = 0.0;
    double bleeding = 0.0;
    bool blocking = false;
    bool crit = false;
    bool staggering = false;

    int expectedHealth;  // right after the hit, a bleeding's first tick included
    const char* expectedSign;
    Action expectedAction;
    Default expectedDefault;
    bool expectedBleeding = false;

    // Lets GoogleTest print a failing case by its name instead of its raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const DamageCase& test) { return out << test.name; }
};

class ApplyDamageTest : public HealthControllerTest, public testing::WithParamInterface<DamageCase> {};

// No frame is stepped between the hit and the checks, so life, sign, states and death count must
// all be right when ApplyDamage returns. In BleedingTicksAtOnce 100 falls by 30 to 70, and the
// first tick of a bleeding of 10 takes another 10 / 5 = 2, which leaves 68.
TEST_P(ApplyDamageTest, RunsTheStepsThatApply) {
    const DamageCase& test = GetParam();
    fighter().maxHealth = 100;
    fighter().healthpoints = test.health;
    fighter().disabled = test.disabled;
    fighter().uninterruptible = test.uninterruptible;
    fighter().restricted = test.restricted;

    fighter().ApplyDamage(test.damage, test.stun, false, test.bleeding, test.blocking, test.crit,
                          test.staggering);

    EXPECT_EQ(fighter().healthpoints, test.expectedHealth);
    // The sign shows the damage of the hit, not the life lost: a hit of 30 on 20 life still reads
    // "Blood 30". A disabled fighter shows 0.
    EXPECT_EQ(OpenSign(), test.expectedSign);
    EXPECT_EQ(fighter().GetActionState(), test.expectedAction);
    EXPECT_EQ(fighter().GetDefaultState(), test.expectedDefault);
    EXPECT_EQ(fighter().IsBleeding(), test.expectedBleeding);
    // The expected default state doubles as the expected death count: one call for a dead fighter,
    // none for the others.
    EXPECT_EQ(scene_.deaths, test.expectedDefault == Default::dead ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Hits, ApplyDamageTest, testing::Values(
    DamageCase{.name = "PlainHit",
               .expectedHealth = 70, .expectedSign = "Blood 30", .expectedAction = Action::damageAnim,
               .expectedDefault = Default::idle},
    DamageCase{.name = "CritShowsTheCritSign", .crit = true,
               .expectedHealth = 70, .expectedSign = "Crit 30", .expectedAction = Action::damageAnim,
               .expectedDefault = Default::idle},
    DamageCase{.name = "BleedingTicksAtOnce", .bleeding = 10,
               .expectedHealth = 68, .expectedSign = "Blood 30", .expectedAction = Action::damageAnim,
               .expectedDefault = Default::idle, .expectedBleeding = true},
    DamageCase{.name = "UninterruptibleBleedsButIsNotStunned", .uninterruptible = true, .stun = 2, .bleeding = 10,
               .staggering = true,
               .expectedHealth = 68, .expectedSign = "Scratch 30", .expectedAction = Action::defaultAnim,
               .expectedDefault = Default::idle, .expectedBleeding = true},
    DamageCase{.name = "BlockedOnlyDrains", .damage = 6, .stun = 2, .bleeding = 10, .blocking = true,
               .staggering = true,
               .expectedHealth = 94, .expectedSign = "", .expectedAction = Action::defaultAnim,
               .expectedDefault = Default::idle},
    DamageCase{.name = "KillingHitStopsAtTheDrain", .health = 20, .stun = 2, .bleeding = 10, .staggering = true,
               .expectedHealth = 0, .expectedSign = "Blood 30", .expectedAction = Action::dieAnim,
               .expectedDefault = Default::dead},
    DamageCase{.name = "StunRatherThanStagger", .stun = 1.5, .staggering = true,
               .expectedHealth = 70, .expectedSign = "Blood 30", .expectedAction = Action::damageAnim,
               .expectedDefault = Default::stunned},
    DamageCase{.name = "StaggerWithoutStun", .staggering = true,
               .expectedHealth = 70, .expectedSign = "Blood 30", .expectedAction = Action::staggeringAnim,
               .expectedDefault = Default::idle},
    DamageCase{.name = "RestrictedPlaysNoDamageButIsStunned", .restricted = true, .stun = 1,
               .expectedHealth = 70, .expectedSign = "Blood 30", .expectedAction = Action::defaultAnim,
               .expectedDefault = Default::stunned},
    DamageCase{.name = "DisabledShowsZeroAndKeepsItsLife", .disabled = true, .bleeding = 10,
               .expectedHealth = 100, .expectedSign = "Blood 0", .expectedAction = Action::damageAnim,
               .expectedDefault = Default::idle}),
    testing_support::CaseName);
// clang-format on

// Bleedings over time: what each tick takes, and when, in seconds from the first start.
struct BleedingCase {
    const char* name;
    // Events must be listed by rising time, because the test walks them with an index that only
    // moves forward. Damage and stacking matter to a start alone.
    struct Event {
        enum Kind { start, stop, convert } kind;
        double at = 0.0;
        double damage = 0.0;
        bool stacking = false;
    };
    int health = 1000;
    std::vector<Event> events;
    std::vector<std::pair<double, int>> expectedTicks;  // (seconds, damage)
    int expectedDeaths = 0;

    friend std::ostream& operator<<(std::ostream& out, const BleedingCase& test) { return out << test.name; }
};

class BleedingTest : public HealthControllerTest, public testing::WithParamInterface<BleedingCase> {};

// A start gives five ticks of a fifth of its damage, truncated but at least 1: 52 gives 10 a tick,
// 3 gives 1. The first start ticks at once; one made while a bleeding runs waits for the next tick
// of the chain. So 52 at 0 s and a stacking 3 at 1 s take 10, then 11 four times, then a last 1 at
// 10 s.
TEST_P(BleedingTest, TicksEveryTwoSecondsInOneChain) {
    const BleedingCase& test = GetParam();
    fighter().healthpoints = test.health;
    const double begin = engine::Time::time();
    std::vector<std::pair<double, int>> ticks;
    int last = fighter().healthpoints;
    // Finds ticks by watching life drop, so stacks ticking in the same frame appear as one entry
    // with their sum. A killing tick is recorded with the life that was left: of 15 life, 10 go
    // first and then 5.
    const auto record = [&] {
        if (fighter().healthpoints == last) return;
        ticks.emplace_back(engine::Time::time() - begin, last - fighter().healthpoints);
        last = fighter().healthpoints;
    };
    size_t next = 0;
    // The longest timeline has its last tick at 18 s, so the remaining seconds would reveal a tick
    // too many.
    while (engine::Time::time() - begin < 25.0) {
        // The tiny margin keeps rounding in the summed frame times from pushing an event into the
        // next frame. Events due in the same frame run one after the other.
        while (next < test.events.size() && test.events[next].at <= engine::Time::time() - begin + 1e-9) {
            const auto& event = test.events[next++];
            if (event.kind == BleedingCase::Event::start)
                fighter().StartBleeding(event.damage, event.stacking);
            if (event.kind == BleedingCase::Event::stop) fighter().StopBleeding();
            if (event.kind == BleedingCase::Event::convert) fighter().ConvertBleedingToDamage();
            // Recorded before the step, because a start may tick at once and that tick belongs to
            // the event's own time.
            record();
        }
        Step();
        record();
    }
    // A tick is counted from the frame of the one before, so the frames' remainders add up a little.
    ASSERT_EQ(ticks.size(), test.expectedTicks.size()) << testing::PrintToString(ticks);
    // The assertion above leaves the test when the lengths differ, so one index can serve both
    // lists.
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i].first, test.expectedTicks[i].first, 0.15) << "tick " << i;
        EXPECT_EQ(ticks[i].second, test.expectedTicks[i].second) << "tick " << i;
    }
    EXPECT_EQ(scene_.deaths, test.expectedDeaths);
    EXPECT_FALSE(fighter().IsBleeding());
    // No tick may still be scheduled once the bleeding is over, whether it ran out, was stopped or
    // ended in death. A leftover call would give the next bleeding a second chain.
    EXPECT_FALSE(fighter().IsInvoking("ApplyBleeding"));
    EXPECT_FALSE(IsLit(fighter().bleedingSign));
}

using Bleed = BleedingCase::Event;
using Ticks = std::vector<std::pair<double, int>>;

Ticks EveryTwoSeconds(double from, int count, int damage) {
    Ticks ticks;
    for (int i = 0; i < count; ++i) ticks.emplace_back(from + 2.0 * i, damage);
    return ticks;
}

// Joins the lists without shifting any times, so the second must already count from the start of
// the timeline.
Ticks Then(Ticks first, const Ticks& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Timelines, BleedingTest, testing::Values(
    BleedingCase{.name = "ThreeTicksAtLeastOne", .events = {{Bleed::start, 0, 3}},
                 .expectedTicks = EveryTwoSeconds(0, 5, 1)},
    BleedingCase{.name = "FiftyTwoTicksTen", .events = {{Bleed::start, 0, 52}},
                 .expectedTicks = EveryTwoSeconds(0, 5, 10)},
    BleedingCase{.name = "NonStackingLengthensTheFirst", .events = {{Bleed::start, 0, 52}, {Bleed::start, 1, 52}},
                 .expectedTicks = EveryTwoSeconds(0, 10, 10)},
    BleedingCase{.name = "StackingAddsTheTops", .events = {{Bleed::start, 0, 52, true}, {Bleed::start, 1, 3, true}},
                 .expectedTicks = {{0, 10}, {2, 11}, {4, 11}, {6, 11}, {8, 11}, {10, 1}}},
    BleedingCase{.name = "DeathByATick", .health = 15, .events = {{Bleed::start, 0, 52}},
                 .expectedTicks = {{0, 10}, {2, 5}}, .expectedDeaths = 1},
    BleedingCase{.name = "NewChainAfterStopBleeding",
                 .events = {{Bleed::start, 0, 52}, {Bleed::stop, 1}, {Bleed::start, 1.5, 3}},
                 .expectedTicks = Then({{0, 10}}, EveryTwoSeconds(1.5, 5, 1))},
    BleedingCase{.name = "NewChainAfterConvertingToDamage",
                 .events = {{Bleed::start, 0, 52}, {Bleed::convert, 1}, {Bleed::start, 1.5, 3}},
                 .expectedTicks = Then({{0, 10}}, EveryTwoSeconds(1.5, 5, 1))},
    BleedingCase{.name = "NewChainAfterTheLastTick", .events = {{Bleed::start, 0, 3}, {Bleed::start, 9, 3}},
                 .expectedTicks = Then(EveryTwoSeconds(0, 5, 1), EveryTwoSeconds(9, 5, 1))}),
    testing_support::CaseName);
// clang-format on

TEST_F(HealthControllerTest, ConvertingBleedingGivesEveryTickLeft) {
    // The first start ticks at once and keeps four ticks of 10; the second joins the running chain
    // and keeps all five of 1. Converting returns 45 and empties the stacks, hence the 0 on the
    // second call.
    fighter().StartBleeding(52, true);
    fighter().StartBleeding(3, true);
    EXPECT_EQ(fighter().ConvertBleedingToDamage(), 4 * 10 + 5 * 1);
    EXPECT_EQ(fighter().ConvertBleedingToDamage(), 0);
}

TEST_F(HealthControllerTest, StunStartedWhileStunnedLastsItsNewDurationFromNow) {
    fighter().StartStun(2.0);
    StepSeconds(1.0);
    fighter().StartStun(2.0);
    // Now 2.5 s after the first start, past its end at 2 s but before the second's end at 3 s. An
    // end left over from the first start would already have woken the fighter.
    StepSeconds(1.5);
    EXPECT_TRUE(fighter().IsStunned());
    EXPECT_TRUE(fighter().stunSign->activeSelf());
    EXPECT_EQ(anim().CurrentStateName(), "Stunned");
    StepSeconds(0.6);
    EXPECT_EQ(fighter().GetDefaultState(), Default::idle);
    EXPECT_FALSE(fighter().stunSign->activeSelf());
    // The state changes at once, while the animator needs a few more frames to reach its idle
    // clip.
    StepSeconds(0.2);
    EXPECT_EQ(anim().CurrentStateName(), "Idle");
}

TEST_F(HealthControllerTest, RestartedEffectsEndOnceAfterTheirLastStart) {
    fighter().StartRage(10.0);
    fighter().StartCounter(10.0);
    StepSeconds(5.0);
    fighter().StartRage(10.0);
    fighter().StartCounter(10.0);
    // The speed is 1.1 after two starts, so a restart does not raise it a second time.
    EXPECT_FLOAT_EQ(anim().speed, 1.1f);
    // At 14.8 s the first start's end at 10 s is long past and the second's at 15 s is still
    // ahead; the next step crosses it.
    StepSeconds(9.8);
    EXPECT_TRUE(fighter().isRaging);
    EXPECT_TRUE(fighter().isCountering);
    EXPECT_TRUE(IsLit(fighter().rageSign));
    EXPECT_TRUE(IsLit(fighter().parrySign));
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(anim().speed, 1.0f);
    EXPECT_FALSE(fighter().isRaging);
    EXPECT_FALSE(fighter().isCountering);
    EXPECT_FALSE(IsLit(fighter().rageSign));
    EXPECT_FALSE(IsLit(fighter().parrySign));
}

TEST_F(HealthControllerTest, ANewSignReplacesTheOpenOneAndHidesHalfASecondAfterItsShow) {
    fighter().ShowSign(fighter().bloodSign.get(), 5);
    StepSeconds(0.3);
    fighter().ShowSign(fighter().critSign.get(), 7);
    EXPECT_EQ(OpenSign(), "Crit 7");
    // At 0.65 s the blood sign's own hiding time of 0.5 s has passed and must not have closed the
    // crit sign, which is due at 0.8 s.
    StepSeconds(0.35);
    EXPECT_EQ(OpenSign(), "Crit 7");
    StepSeconds(0.2);
    EXPECT_EQ(OpenSign(), "");
}

struct HealCase : testing_support::NamedCase {
    int maxHealth;
    int health;
    double percent;
    int expected;
};

class HealTest : public HealthControllerTest, public testing::WithParamInterface<HealCase> {};

// The percentage is taken of the maximum, not of the current life, and truncated before it is
// added: 1.5 percent of 999 is 14.985, so 10 life becomes 24.
TEST_P(HealTest, AddsTruncatedPercentOfTheMaximum) {
    fighter().maxHealth = GetParam().maxHealth;
    fighter().healthpoints = GetParam().health;
    fighter().Heal(GetParam().percent);
    EXPECT_EQ(fighter().healthpoints, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Heals, HealTest,
                         testing::Values(HealCase{"HalfAPercentOf250IsOne", 250, 100, 0.5, 101},
                                         HealCase{"CappedAtTheMaximum", 250, 249, 10.0, 250},
                                         HealCase{"OnePointFivePercentOf999", 999, 10, 1.5, 24}),
                         testing_support::CaseName);

TEST_F(HealthControllerTest, DeathIsFinal) {
    // Chosen so that the hit lands on exactly 0: the bleeding's first tick takes 10 of the 30, and
    // the hit takes the other 20.
    fighter().healthpoints = 30;
    fighter().StartBleeding(52, false);
    fighter().StartRage(10.0);
    fighter().ApplyDamage(20, 0, false, 0, false, false, false);
    ASSERT_TRUE(fighter().IsDead());
    EXPECT_FALSE(fighter().IsBleeding());
    EXPECT_FALSE(IsLit(fighter().rageSign));

    // From here on, everything that could hurt, heal or move a living fighter is tried on the dead
    // one. The two seconds afterwards also give time for a leftover bleeding tick and for the
    // animator to settle in its dead state.
    fighter().ApplyDamage(20, 2.0, false, 10, false, false, true);
    fighter().ChangeDefaultState(Default::idle);
    fighter().ChangeActionState(Action::normalAnim);
    fighter().Heal(50);
    fighter().DrainHealth(0);
    StepSeconds(2.0);

    EXPECT_EQ(scene_.deaths, 1);
    EXPECT_EQ(fighter().healthpoints, 0);
    EXPECT_TRUE(fighter().IsDead());
    EXPECT_EQ(fighter().GetActionState(), Action::dieAnim);
    EXPECT_EQ(anim().CurrentStateName(), "Dead");
    EXPECT_EQ(fighter().ReceiveDamage(50, 0, false, 0, false, false, false), Reaction::dead);
}

TEST_F(HealthControllerTest, ActionPlaysItsEventsAndReturnsToTheDefaultState) {
    EXPECT_TRUE(anim().GetBool(HealthController::kIsStartComplete));
    // The clip's hit event passes this name on as its argument, which is why the message reads
    // "DealDamage:normal1". It is cleared again when the action ends.
    fighter().lastAttack = "normal1";
    // Both in one frame: the action wins, and the block waits for its end.
    fighter().ChangeDefaultState(Default::block);
    fighter().ChangeActionState(Action::normalAnim);
    StepSeconds(TestFighterAnimations::kHitTime + 0.05);
    EXPECT_EQ(anim().CurrentStateName(), "Normal");
    EXPECT_EQ(fighter().messages, std::vector<std::string>{"DealDamage:normal1"});
    EXPECT_TRUE(fighter().IsAttacking());
    StepSeconds(TestFighterAnimations::kNormalLength);
    EXPECT_EQ(anim().CurrentStateName(), "Block");
    EXPECT_TRUE(fighter().IsBlocking());
    EXPECT_EQ(fighter().lastAttack, "");
}

TEST_F(HealthControllerTest, SentHitsAreReportedWithTheirReaction) {
    // The recorder has to exist before the first hit is sent, or that hit would be missing from
    // its entries.
    testing_support::HitRecorder hits;
    TestFighter* defender = NewFighter("Defender");
    fighter().SendHit(*defender, {.damage = 30});
    defender->ChangeDefaultState(Default::block);
    // Lets the reaction to the first hit play out, so that the defender stands in its block when
    // the second arrives. Its life then runs 1000, 970, 964 after a blocked 6, and 934 after the
    // hit that ignores the block.
    StepSeconds(TestFighterAnimations::kReactionLength + 0.1);
    fighter().SendHit(*defender, {.damage = 30});
    fighter().SendHit(*defender, {.damage = 30, .ignoringBlock = true});

    ASSERT_EQ(hits.entries().size(), 3u);
    EXPECT_EQ(hits.entries()[0].attacker, &fighter());
    EXPECT_EQ(hits.entries()[0].defender, defender);
    EXPECT_EQ(hits.entries()[0].reaction, Reaction::hit);
    EXPECT_EQ(hits.entries()[0].defenderHealth, 970);
    EXPECT_EQ(hits.entries()[1].reaction, Reaction::blocked);
    EXPECT_EQ(hits.entries()[1].defenderHealth, 964);
    EXPECT_EQ(hits.entries()[2].reaction, Reaction::hit);
    EXPECT_EQ(hits.entries()[2].defenderHealth, 934);
}

TEST_F(HealthControllerTest, RandomizedDamageSpreadsTenPercentAndTruncates) {
    // The values are used up in call order: three for damage, two for the rolls. Damage is 90
    // percent plus the value times 20 percent, so 0.999 gives 109.98, cut to 109. A roll succeeds
    // only when it is below the chance, so 0.3 fails against 0.3 and passes against 0.31.
    engine::Random::Script("testFighter", {0.0, 0.5, 0.999, 0.3, 0.3});
    EXPECT_EQ(fighter().GetRandomizedDamage(100), 90);
    EXPECT_EQ(fighter().GetRandomizedDamage(100), 100);
    EXPECT_EQ(fighter().GetRandomizedDamage(100), 109);
    EXPECT_FALSE(fighter().RollForProc(0.3));
    EXPECT_TRUE(fighter().RollForProc(0.31));
}

}  // namespace
}  // namespace emberlore
