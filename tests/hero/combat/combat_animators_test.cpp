/*
 * Plays the enemy and hero combat controllers on real figures and checks which states they enter,
 * which hit messages they send and how they return to rest. CombatAnimatorTest swaps a figure's
 * animator for the controller under test, drives it with integer and trigger parameters as
 * HealthController names them, and reads the result from the state name and a MessageLog on the
 * same figure. EnemyClipsTest works from the other side: it takes the action lists of the enemy
 * fighters and asks whether the enemy controller can answer them, then reads the controller's clip
 * events directly. Frames must run between a trigger and the look at its state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fstream>
#include <set>
#include <sstream>

#include "art/figures/figure_templates.h"
#include "engine/core/game_object.h"
#include "engine/figure/animator.h"
#include "engine/figure/animator_controller.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/health_controller.h"
#include "support/game_test.h"
#include "support/named_case.h"

namespace emberlore {
namespace {

using engine::GameObject;
using Action = HealthController::ActionState;
using Default = HealthController::DefaultState;

// Sits on the animated figure and records what the clip events send there. A message without an
// argument still gets its colon, so a chain point is stored as "CancelAttack:".
class MessageLog final : public engine::Component {
public:
    std::vector<std::string> messages;

private:
    void OnMessage(std::string_view method, std::string_view argument) override {
        messages.push_back(std::string(method) + ":" + std::string(argument));
    }
};

// What one action of a shipped controller must do on a figure of the game.
struct ActionCase {
    const char* name;
    // Name below "Animators/"; Wear puts the folder in front, so "CombatHero" loads
    // "Animators/CombatHero".
    const char* controller;
    const char* figure;
    // Goes to the controller as its "isBeast" parameter and also decides whether the second test
    // expects state names with "Beast" in front.
    bool isBeast;
    Action action;
    // The state one frame after the trigger. It can differ from the action's name: beastTaunt on a
    // human must play "Taunt".
    const char* expectedState;
    std::vector<std::string> expectedEvents;  // the hits and chain points, in order
    // Expected twice: after the start clip and again once the action is over.
    const char* expectedDefault;

    // Lets a failing case be printed by its name instead of as raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const ActionCase& test) { return out << test.name; }
};

// A figure of the game wearing a combat controller in place of its own, past the start clip.
class CombatAnimatorTest : public testing_support::GameTest, public testing::WithParamInterface<ActionCase> {
protected:
    // Has to run before anything else in a test, as it fills the three pointers below. The
    // figure's own animator is destroyed and a frame passes before the new one is added, so that
    // the two do not drive the figure side by side.
    void Wear(const ActionCase& test) {
        figure_ = engine().templates().Instantiate(test.figure);
        GameObject::Destroy(figure_->GetComponent<engine::Animator>());
        Step();
        anim_ = figure_->AddComponent<engine::Animator>(std::string("Animators/") + test.controller);
        log_ = figure_->AddComponent<MessageLog>();
        // Set before the new animator's first frame, so the way out of the start clip can already
        // lead to "BeastIdle" instead of "Idle".
        if (test.isBeast) anim_->SetBool("isBeast", true);
        // One second must outlast the start clip; the first test checks this through
        // kIsStartComplete.
        StepSeconds(1.0);
    }
    // The number is written before the trigger and no frame runs between them, so the transition
    // the trigger releases sees the new action and not the last one. The caller must step a frame
    // before looking at the state.
    void Set(Action action) {
        anim_->SetInteger(HealthController::kActionState, static_cast<int>(action));
        anim_->SetTrigger(HealthController::kChangeActionState);
    }

    // Null until Wear has run. The animator and the log are components of the figure.
    GameObject* figure_ = nullptr;
    engine::Animator* anim_ = nullptr;
    MessageLog* log_ = nullptr;
};

// Follows one action from rest to rest. The log hangs on the figure from before the start clip, so
// a hit sent during the start would also end up in the list and fail the comparison.
TEST_P(CombatAnimatorTest, ActionPlaysItsHitAndEndsInTheDefaultState) {
    const ActionCase& test = GetParam();
    Wear(test);
    EXPECT_TRUE(anim_->GetBool(HealthController::kIsStartComplete));
    EXPECT_EQ(anim_->CurrentStateName(), test.expectedDefault);

    Set(test.action);
    Step();
    EXPECT_EQ(anim_->CurrentStateName(), test.expectedState);
    // Has to cover the whole action and the way back; a clip longer than this would fail on the
    // next line.
    StepSeconds(2.5);
    EXPECT_EQ(anim_->CurrentStateName(), test.expectedDefault);
    // The test never writes the 0 itself, so a pass means that playing the action to its end
    // cleared the number.
    EXPECT_EQ(anim_->GetInteger(HealthController::kActionState), 0);
    // Keeps hits and chain points in the order they came and drops other messages. The hero's
    // normal attack must give five entries: three hits with a "CancelAttack:" after the first and
    // after the second.
    std::vector<std::string> events;
    for (const std::string& message : log_->messages)
        if (message.starts_with("DealDamage") || message.starts_with("CancelAttack")) events.push_back(message);
    EXPECT_EQ(events, test.expectedEvents);
    // Warnings count as well here, whereas the enemy clip test further down looks at errors alone.
    EXPECT_EQ(logs_.Count(engine::LogType::Warning), 0);
    EXPECT_EQ(logs_.Count(engine::LogType::Error), 0);
}

// Uses the case's controller, figure and isBeast, but not its action, so cases that share those
// three repeat the same walk.
TEST_P(CombatAnimatorTest, DefaultStatesFollowTheirTriggerAndDeathStays) {
    const ActionCase& test = GetParam();
    Wear(test);
    // With a beast, "Block" becomes "BeastBlock", "Die" becomes "BeastDie" and so on.
    const std::string prefix = test.isBeast ? "Beast" : "";
    // Idle stands last on purpose of the check: the figure rests in idle at the start, so asking
    // for it first would pass without any transition.
    for (const auto& [state, name] :
         {std::pair{Default::block, "Block"}, {Default::stunned, "Stunned"}, {Default::idle, "Idle"}}) {
        // Same order as in Set: first the number, then its trigger, then one frame.
        anim_->SetInteger(HealthController::kDefaultState, static_cast<int>(state));
        anim_->SetTrigger(HealthController::kChangeDefaultState);
        Step();
        EXPECT_EQ(anim_->CurrentStateName(), prefix + name);
    }
    // Death is an action followed by a lasting state. The default state is set to dead without its
    // own trigger, so the figure must still show "Die" first and settle in "Dead" when that clip
    // has run out.
    Set(Action::dieAnim);
    anim_->SetInteger(HealthController::kDefaultState, static_cast<int>(Default::dead));
    Step();
    EXPECT_EQ(anim_->CurrentStateName(), prefix + "Die");
    StepSeconds(3.0);
    EXPECT_EQ(anim_->CurrentStateName(), prefix + "Dead");
    // Other actions fall back to 0 at their end; the death action must keep its number, or the
    // figure could be taken for one at rest.
    EXPECT_EQ(anim_->GetInteger(HealthController::kActionState), static_cast<int>(Action::dieAnim));
}

constexpr const char* kHuman = "Prefabs/Figures/Human";
constexpr const char* kBeast = "Prefabs/Figures/Beast";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shipped, CombatAnimatorTest, testing::Values(
    ActionCase{"HeroTaunt", "CombatHero", kHuman, false, Action::tauntAnim, "Taunt", {}, "Idle"},
    ActionCase{"HeroNormal", "CombatHero", kHuman, false, Action::normalAnim, "Normal",
               {"DealDamage:normal1", "CancelAttack:", "DealDamage:normal2", "CancelAttack:", "DealDamage:normal3"}, "Idle"},
    ActionCase{"HeroHard", "CombatHero", kHuman, false, Action::hardAnim, "Hard", {"DealDamage:hard"}, "Idle"},
    ActionCase{"HeroStrong", "CombatHero", kHuman, false, Action::strongAnim, "Strong", {"DealDamage:strong"}, "Idle"},
    ActionCase{"HeroBolt", "CombatHero", kHuman, false, Action::boltAnim, "Bolt", {"DealDamage:bolt"}, "Idle"},
    ActionCase{"HeroCharge", "CombatHero", kHuman, false, Action::chargeAnim, "Charge", {"DealDamage:charge"}, "Idle"},
    ActionCase{"HeroPommel", "CombatHero", kHuman, false, Action::pommelAnim, "Pommel", {"DealDamage:pommel"}, "Idle"},
    ActionCase{"HeroPower", "CombatHero", kHuman, false, Action::powerAnim, "Power", {"DealDamage:power"}, "Idle"},
    ActionCase{"HeroWhirl", "CombatHero", kHuman, false, Action::whirlAnim, "Whirl", {"DealDamage:whirl"}, "Idle"},
    ActionCase{"HeroFinisher", "CombatHero", kHuman, false, Action::finisherAnim, "Finisher", {"DealDamage:finisher"}, "Idle"},
    ActionCase{"HeroTreacherous", "CombatHero", kHuman, false, Action::treacherousAnim, "Treacherous", {"DealDamage:treacherous"}, "Idle"},
    ActionCase{"HeroDodge", "CombatHero", kHuman, false, Action::dodgeAnim, "Dodge", {}, "Idle"},
    ActionCase{"HeroDamage", "CombatHero", kHuman, false, Action::damageAnim, "Damage", {}, "Idle"},
    ActionCase{"HeroHardDamage", "CombatHero", kHuman, false, Action::hardDamageAnim, "HardDamage", {}, "Idle"},
    ActionCase{"HeroStaggering", "CombatHero", kHuman, false, Action::staggeringAnim, "Staggering", {}, "Idle"},
    ActionCase{"HeroDrink", "CombatHero", kHuman, false, Action::drinkAnim, "Drink", {}, "Idle"},
    ActionCase{"EnemyTaunt", "CombatEnemy", kHuman, false, Action::tauntAnim, "Taunt", {}, "Idle"},
    ActionCase{"EnemyBeastTauntOnAHuman", "CombatEnemy", kHuman, false, Action::beastTaunt, "Taunt", {}, "Idle"},
    ActionCase{"EnemyFast", "CombatEnemy", kHuman, false, Action::fastAnim, "Fast", {"DealDamage:fast"}, "Idle"},
    ActionCase{"EnemyDamage", "CombatEnemy", kHuman, false, Action::damageAnim, "Damage", {}, "Idle"},
    ActionCase{"EnemyHardDamage", "CombatEnemy", kHuman, false, Action::hardDamageAnim, "HardDamage", {}, "Idle"},
    ActionCase{"EnemyStaggering", "CombatEnemy", kHuman, false, Action::staggeringAnim, "Staggering", {}, "Idle"},
    ActionCase{"BeastTaunt", "CombatEnemy", kBeast, true, Action::beastTaunt, "BeastTaunt", {}, "BeastIdle"},
    ActionCase{"BeastHumanTaunt", "CombatEnemy", kBeast, true, Action::tauntAnim, "BeastTaunt", {}, "BeastIdle"},
    ActionCase{"BeastFast", "CombatEnemy", kBeast, true, Action::fastAnim, "BeastFast", {"DealDamage:fast"}, "BeastIdle"},
    ActionCase{"BeastDamage", "CombatEnemy", kBeast, true, Action::damageAnim, "BeastDamage", {}, "BeastIdle"},
    ActionCase{"BeastHardDamage", "CombatEnemy", kBeast, true, Action::hardDamageAnim, "BeastHardDamage", {}, "BeastIdle"},
    ActionCase{"BeastStaggering", "CombatEnemy", kBeast, true, Action::staggeringAnim, "BeastStaggering", {}, "BeastIdle"},
    ActionCase{"SnakeFast", "CombatEnemy", "Prefabs/Figures/Snake", true, Action::fastAnim, "BeastFast", {"DealDamage:fast"}, "BeastIdle"},
    ActionCase{"DragonFast", "CombatEnemy", "Prefabs/Figures/Dragon", true, Action::fastAnim, "BeastFast", {"DealDamage:fast"}, "BeastIdle"}),
    testing_support::CaseName);
// clang-format on


// What the enemy fighters ask of the shipped enemy clips, kind by kind on the figure of the kind's skin.
class EnemyClipsTest : public testing_support::GameTest {
protected:
    // Parses the controller's file itself, without a figure or animator. The path is relative, so
    // the tests must run from the directory that holds "content".
    static std::shared_ptr<const engine::AnimatorController> Shipped() {
        std::ifstream file("content/Animators/CombatEnemy.json");
        std::stringstream text;
        text << file.rdbuf();
        return engine::AnimatorController::Parse(text.str());
    }
};

// A skin missing from this list is not covered by the test below; a new kind of enemy needs an
// entry here.
constexpr CombatSkin kSkinOfKind[] = {CombatSkin::armor, CombatSkin::bandit, CombatSkin::ogre, CombatSkin::beast,
                                      CombatSkin::undead, CombatSkin::dragon, CombatSkin::snake};

// Asks each kind's fighter for its actions and plays them one after another on that kind's figure.
// What counts is leaving idle and coming back; the names are not compared, so two actions may
// share a state.
TEST_F(EnemyClipsTest, EveryActionOfEveryKindHasItsOwnState) {
    for (const CombatSkin skin : kSkinOfKind) {
        Enemy record(skin);
        GameObject* figure = engine().templates().Instantiate(FigureTemplateFor(skin));
        GameObject::Destroy(figure->GetComponent<engine::Animator>());
        Step();
        auto* anim = figure->AddComponent<engine::Animator>("Animators/CombatEnemy");
        // Only the fighter's lists are wanted: it never wakes.
        GameObject* asleep = GameObject::Create("Asleep");
        asleep->SetActive(false);
        // Taken into a local because the sleeping object is destroyed on the next line, while the
        // lists are needed until the end of the pass.
        const EnemyCombat::KindTable table = EnemyCombat::AddEnemyCombat(*asleep, record)->Table();
        GameObject::Destroy(asleep);
        anim->SetBool(EnemyCombat::kIsBeast, table.isBeast);
        StepSeconds(1.0);
        // Read from the animator instead of written down, since the resting state depends on
        // isBeast.
        const std::string idle = anim->CurrentStateName();
        // An action that stands in more than one of the lists is simply played again.
        std::vector<Action> actions = table.lightAttacks;
        actions.insert(actions.end(), table.heavyAttacks.begin(), table.heavyAttacks.end());
        actions.insert(actions.end(), table.unblockableAttacks.begin(), table.unblockableAttacks.end());
        actions.push_back(table.taunt);
        // Healing is added by hand for the undead, who must have a state for it besides their
        // attacks and their taunt.
        if (table.kind == Enemy::EnemyType::undead) actions.push_back(Action::healing);
        for (const Action action : actions) {
            // The checks below are the same lines for all skins and actions, so without this a
            // failure would not tell which pair it belongs to.
            SCOPED_TRACE(std::string(CombatSkinName(skin)) + " action " + std::to_string(static_cast<int>(action)));
            anim->SetInteger(HealthController::kActionState, static_cast<int>(action));
            anim->SetTrigger(HealthController::kChangeActionState);
            Step();
            // An action the controller has no transition for would leave the figure in idle.
            EXPECT_NE(anim->CurrentStateName(), idle);
            StepSeconds(2.5);
            // Also the start condition of the next action: a figure stuck in one state would make
            // the following check pass for the wrong reason.
            EXPECT_EQ(anim->CurrentStateName(), idle);
        }
        GameObject::Destroy(figure);
        Step();
    }
    EXPECT_EQ(logs_.Count(engine::LogType::Error), 0);
}

// Needs no figure, as it walks the events of the parsed states. The damage types are compared in
// both directions: an unknown type fails inside the loop with its state's name, and a type no clip
// sends fails in the comparison at the end.
TEST_F(EnemyClipsTest, HitsSendOnlyTheFightersTypesAndEveryOneOfThemAndBothSpecials) {
    const std::set<std::string> kTypes = {"hard", "fast", "fire", "power", "finisher", "slime", "beastHard",
                                          "beastJump"};
    std::set<std::string> sent;
    std::set<std::string> withSpecial;
    const auto shipped = Shipped();
    for (const auto& state : shipped->states) {
        for (const auto& event : state.clip.events) {
            if (event.method == "DealDamage") {
                EXPECT_TRUE(kTypes.contains(event.argument)) << state.name << " sends " << event.argument;
                sent.insert(event.argument);
            } else if (event.method == "ApplySpecial") {
                // Stores the state and not the argument; being a set, it counts a state once even
                // if its clip sends the message several times.
                withSpecial.insert(state.name);
            }
        }
    }
    EXPECT_EQ(sent, kTypes);
    // The monster's fire feeds its fury; its taunt must not, or every monster would start berserk.
    EXPECT_EQ(withSpecial, (std::set<std::string>{"Fire", "Healing"}));
}

}  // namespace
}  // namespace emberlore
