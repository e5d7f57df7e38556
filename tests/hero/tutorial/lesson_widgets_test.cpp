/*
 * Checks the parts of a lesson one at a time: the action label, the new-move panel, the thumb's
 * animation data and the thumb's effect on the fighters. The label and panel tests use the view's
 * template on a bare canvas, the animation test reads the controller's JSON without a running
 * game, and the event tests need a real fight. Together they follow a demonstration from the phase
 * number that starts a clip, through the events the clip calls, to the turn handed to the player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "art/lesson_pictures.h"
#include "engine/core/game_object.h"
#include "engine/figure/animator.h"
#include "engine/figure/animator_controller.h"
#include "engine/paint/picture_library.h"
#include "engine/scene/templates.h"
#include "engine/store/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/combat_tutorial_texts.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "hero/tutorial/combat_new_skill_tutorial.h"
#include "hero/tutorial/combat_tutorial_manager.h"
#include "hero/tutorial/thumb_controller.h"
#include "hero/tutorial/tutorial_action_label.h"
#include "hero/tutorial/tutorial_combat.h"
#include "support/hero_fight.h"
#include "support/named_case.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {
namespace {

using Phase = TutorialCombatPhase;
using LabelState = TutorialActionLabel::ActionLabelState;
using Action = HealthController::ActionState;
using Default = HealthController::DefaultState;

// The lesson view's template on the running game's canvas, away from any fight.
class LessonViewTest : public testing_support::RunningGameTest {
protected:
    // Boots the game and builds the view on the first call, then gives the same view each time. A
    // test that needs just the running game calls it for that effect alone.
    TutorialCombat& Lesson() {
        if (!lesson_) {
            Boot();
            engine::GameObject* canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<engine::ui::Canvas>();
            engine::GameObject* made =
                engine::TemplateRegistry::Current().Instantiate(TutorialCombat::kTemplate, canvas);
            lesson_ = made->GetComponent<TutorialCombat>();
        }
        return *lesson_;
    }
    TutorialActionLabel& Label() { return *Lesson().actionLabel; }

    // Does not own the view, which belongs to the object made on the canvas. Null until Lesson()
    // is first called.
    TutorialCombat* lesson_ = nullptr;
};

struct LabelCase : testing_support::NamedCase {
    LabelState state;
    bool noPower;
    bool noPotions;
    int movesLeft;
    bool shown;
    engine::Color colour;
    GameText text;
    bool counted;  // the text is a pattern for the moves left
};

class ActionLabelTest : public LessonViewTest, public testing::WithParamInterface<LabelCase> {};

// The three settings go in before the state, so the label must take them into account when
// SetState draws it.
TEST_P(ActionLabelTest, SaysWhatToDoInItsColour) {
    const LabelCase& test = GetParam();
    TutorialActionLabel& label = Label();
    label.SetNoPower(test.noPower);
    label.SetNoPotions(test.noPotions);
    label.SetMovesLeft(test.movesLeft);
    label.SetState(test.state);
    EXPECT_EQ(label.textComp->enabled(), test.shown);
    // A hidden label is judged by that alone; the colour and text in its row are fillers.
    if (!test.shown) return;
    EXPECT_EQ(label.textComp->color, test.colour);
    // A counted text is a pattern filled with the moves left, so the row with 2 expects the number
    // 2 in its sentence. The other rows expect their text as it stands.
    EXPECT_EQ(label.textComp->text, test.counted ? test.text.Format(test.movesLeft) : test.text.Value());
}

namespace texts = GameTexts::TutorialActionLabel;
constexpr auto kRed = TutorialActionLabel::red;
constexpr auto kBlue = TutorialActionLabel::blue;
constexpr auto kYellow = TutorialActionLabel::yellow;

// The rows fix which message wins. While the move is shown, missing power does not matter; in the
// player's turn power comes before potions, and both before the count. The count appears for 2
// moves left, while 0 (all done) and -1 (practice) both give the plain call to act.
INSTANTIATE_TEST_SUITE_P(
    States, ActionLabelTest,
    testing::Values(
        LabelCase{{"LookEvenWithoutPower"},
                  LabelState::look,
                  true,
                  false,
                  3,
                  true,
                  kBlue,
                  texts::LookHowItSDone,
                  false},
        LabelCase{{"NoPowerComesFirst"},
                  LabelState::playerTurn,
                  true,
                  true,
                  3,
                  true,
                  kRed,
                  texts::WaitForPower,
                  false},
        LabelCase{
            {"NoPotions"}, LabelState::playerTurn, false, true, 2, true, kRed, texts::WaitForPotions, false},
        LabelCase{{"Counting"},
                  LabelState::playerTurn,
                  false,
                  false,
                  2,
                  true,
                  kYellow,
                  texts::PerformTimesToContinue,
                  true},
        LabelCase{
            {"LastMoveDone"}, LabelState::playerTurn, false, false, 0, true, kYellow, texts::YourTurn, false},
        LabelCase{
            {"Practice"}, LabelState::playerTurn, false, false, -1, true, kYellow, texts::YourTurn, false},
        LabelCase{
            {"Disabled"}, LabelState::disabled, false, false, 3, false, kYellow, texts::YourTurn, false}),
    testing_support::CaseName);

TEST_F(LessonViewTest, TheLabelStandsOnTheBoxWhileTheMoveIsShownAndGoesBackAfter) {
    TutorialActionLabel& label = Label();
    // A reference, so it follows the label as it moves. The two places below are copies and stay
    // as they were at the start.
    engine::Vec2& at = engine::ui::RectTransform::Of(label.gameObject()).anchoredPosition;
    const engine::Vec2 own = at;
    const engine::Vec2 box = engine::ui::RectTransform::Of(*label.descriptionBox).anchoredPosition;
    // With both places equal, the checks below would pass even if the label did not move.
    ASSERT_NE(own, box);
    label.SetState(LabelState::look);
    EXPECT_EQ(at, box);
    // A second redraw on the box must not take the box for the label's own place.
    label.SetMovesLeft(2);
    label.SetState(LabelState::look);
    label.SetState(LabelState::playerTurn);
    EXPECT_EQ(at, own);
    EXPECT_EQ(label.originalPosition, own);
}

struct IconCase : testing_support::NamedCase {
    Phase phase;
    const char* picture;
};

class NewSkillPanelTest : public LessonViewTest, public testing::WithParamInterface<IconCase> {};

// Light and finisher share one icon, while block, dodge and the potion have their own, so the
// picture is part of each case.
TEST_P(NewSkillPanelTest, NamesTheMoveWithItsIcon) {
    const IconCase& test = GetParam();
    // Called for the boot: the panel's template, pictures and texts come from the running game.
    // The panel itself hangs under a parent of its own, not in the lesson.
    Lesson();
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    CombatNewSkillTutorial* panel = CombatNewSkillTutorial::Initialize(*parent);
    ASSERT_NE(panel, nullptr);
    int closed = 0;
    panel->Init(test.phase, [&closed] { ++closed; });
    EXPECT_EQ(panel->icon->sprite, engine::Pictures().Get(test.picture));
    EXPECT_EQ(panel->headerLabel->text, GameTexts::CombatNewSkillTutorial::NewAbility.Value() + ": " +
                                            CombatTutorialTexts::GetHeader(test.phase));
    EXPECT_EQ(panel->descriptionLabel->text, CombatTutorialTexts::GetDescription(test.phase));
    // No frame passes between closing and the check, so the callback has to run within Close()
    // itself, and exactly once.
    panel->Close();
    EXPECT_EQ(closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Moves, NewSkillPanelTest,
                         testing::Values(IconCase{{"Light"}, Phase::light, lesson_pictures::kAttackIcon},
                                         IconCase{
                                             {"Finisher"}, Phase::finisher, lesson_pictures::kAttackIcon},
                                         IconCase{{"Block"}, Phase::block, lesson_pictures::kBlockIcon},
                                         IconCase{{"Dodge"}, Phase::dodge, lesson_pictures::kDodgeIcon},
                                         IconCase{{"HealPot"}, Phase::healPot, lesson_pictures::kPotionIcon}),
                         testing_support::CaseName);

// What each phase's demonstration calls, in order; EndAnimation follows it once, at the end.
struct ClipCase {
    Phase phase;
    // The method names in the order of the clip, without the closing EndAnimation, which the test
    // adds itself.
    std::vector<std::string> events;
};

// Some moves need more than one event. The chain is one strike followed by two further clicks, a
// block has to be let go again with StartIdle, and the dodge needs the enemy's blow before it. The
// potions are pointed out before they are drunk.
const std::vector<ClipCase> kClips = {
    {Phase::light, {"StartLightStrike"}},
    {Phase::hard, {"StartHeavyStrike"}},
    {Phase::finisher, {"StartFinisher"}},
    {Phase::chain, {"StartLightStrike", "ClickedAgain", "ClickedAgain"}},
    {Phase::block, {"StartBlock", "StartIdle"}},
    {Phase::dodge, {"StartEnemyUnblockable", "StartDodge"}},
    {Phase::healPot, {"StartMarkHealPot", "StartHealPot"}},
    {Phase::energyPot, {"StartMarkPowerPot", "StartPowerPot"}},
    {Phase::berserkPot, {"StartMarkBerserkPot", "StartBerserkPot"}},
    {Phase::synchronousBlock, {"StartEnemyLightAttacking", "StartBlock", "StartIdle"}},
    {Phase::jumpStrike, {"StartLeapedStrike"}},
    {Phase::charge, {"StartCharge"}},
    {Phase::whirl, {"StartWhirl"}},
    {Phase::treacherous, {"StartTreacherous"}},
    {Phase::stab, {"StartStab"}},
    {Phase::pommel, {"StartPommel"}},
    {Phase::sailto, {"StartSailto"}},
};

// Guards the link between the animation data and the code, which is made by names and numbers
// alone: a misspelt event or a changed phase number would not fail to compile.
TEST(ThumbAnimatorTest, EveryDemonstrationCallsItsEventsAndEndsOnce) {
    // The path is relative, so the test has to run from the directory that holds content.
    std::ifstream file("content/Animators/Thumb.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto controller = engine::AnimatorController::Parse(text.str());
    const auto parameter =
        controller->FindParameter(ThumbController::kState, engine::AnimatorController::ParameterKind::Int);
    ASSERT_TRUE(parameter);
    // The first state is where the thumb waits between demonstrations. An event there would be
    // called with no move being shown.
    ASSERT_TRUE(controller->states.front().clip.events.empty()) << "the thumb rests at 0";
    // Covers the events of all states, including those that no row of kClips leads to. Each name
    // has to be in the list the thumb controller publishes.
    for (const engine::AnimatorController::State& state : controller->states) {
        for (const auto& event : state.clip.events)
            EXPECT_NE(std::ranges::find(ThumbController::kEvents, event.method),
                      ThumbController::kEvents.end())
                << state.name << " calls " << event.method;
    }
    for (const ClipCase& clip : kClips) {
        SCOPED_TRACE("phase " + std::to_string(static_cast<int>(clip.phase)));
        // A demonstration starts from the resting state on a single condition: the state parameter
        // equals the phase's number. This is how the integer set by the code picks the clip.
        const auto entered = std::ranges::find_if(controller->transitions, [&](const auto& transition) {
            return transition.from == 0u && transition.conditions.size() == 1 &&
                   transition.conditions[0].parameter == *parameter &&
                   transition.conditions[0].value == static_cast<int>(clip.phase);
        });
        ASSERT_NE(entered, controller->transitions.end());
        std::vector<std::string> called;
        // Comparing the full lists catches a missing, extra or misplaced event, as well as an end
        // that is called twice or too early. For block the clip must call StartBlock, StartIdle
        // and EndAnimation.
        for (const auto& event : controller->states[entered->to].clip.events) called.push_back(event.method);
        std::vector<std::string> expected = clip.events;
        expected.push_back("EndAnimation");
        EXPECT_EQ(called, expected);
    }
}

// The thumb's events on a lesson's fighters, one at a time from where the lesson left them.
struct ThumbEventCase : testing_support::NamedCase {
    const char* event;
    // An empty optional means the value is not checked in that row. The flags differ: they are
    // compared in every row, so a false one says that the effect must not happen.
    std::optional<Action> action;
    std::optional<Default> stance;
    bool drainsPower = false;
    bool fillsPower = false;
    bool usesPots = false;
    bool berserk = false;
    std::optional<TutorialCombat::EnemyState> enemyState;
    bool clickedAgain = false;
};

class ThumbEventTest : public testing_support::HeroFight,
                       public testing::WithParamInterface<ThumbEventCase> {};

// Sends one event by hand and looks at the fighters at once, with no frame between, then lets a
// second pass to see that no blow does damage.
TEST_P(ThumbEventTest, DrivesTheFightersWithoutHurtingThem) {
    const ThumbEventCase& test = GetParam();
    engine::Prefs::SetString("tutorialProgress", R"({"progress":{"start":true}})");
    TutorialProgress::ClearInstance();
    // A practised move opens its lesson without a panel, so the lesson and its thumb can be used
    // right after the fight opens.
    CombatTutorialManager::NextTutorialCombatPhase() = Phase::treacherous;
    BootFights();
    OpenFight(Dummy());
    TutorialCombat& lesson = *view().combatTutorialManager->tutorialCombat;
    ThumbController& thumb = *lesson.thumbController;
    StepFor(0.5);
    hero()->AddPower(PlayerCombat::onePowerBar * 2);
    // Read back after the gift instead of being worked out, so the comparison also holds if the
    // lesson had already given some power.
    const float power = hero()->power;
    // Clears the marks for used potions, so that one found below was set by the event.
    hero()->ResetPotUsage(false);
    const int heroLife = hero()->healthpoints;
    const int enemyLife = enemy()->healthpoints;
    ASSERT_TRUE(thumb.HandleEvent(test.event));
    if (test.action) {
        EXPECT_EQ(hero()->GetActionState(), *test.action);
    }
    if (test.stance) {
        EXPECT_EQ(hero()->GetDefaultState(), *test.stance);
    }
    // Three outcomes: a draining move leaves 0, the power potion fills the bar to its maximum, and
    // any other event leaves the power exactly as it was.
    const float expectedPower = test.drainsPower ? 0.0f : test.fillsPower ? PlayerCombat::maxPower : power;
    EXPECT_EQ(hero()->power, expectedPower);
    EXPECT_EQ(hero()->HasSomePotUsed(), test.usesPots);
    EXPECT_EQ(hero()->isBeserk, test.berserk);
    EXPECT_EQ(hero()->clickedAgain, test.clickedAgain);
    if (test.enemyState) {
        EXPECT_EQ(lesson.CurrentEnemyState, *test.enemyState);
    }
    // Time for a strike to land. The enemy's life must not change at all, while the hero's may
    // rise, since one of the events drinks a healing potion.
    StepFor(1.0);
    EXPECT_EQ(enemy()->healthpoints, enemyLife);
    EXPECT_GE(hero()->healthpoints, heroLife);
}

using EnemyState = TutorialCombat::EnemyState;
// After the event come action, stance, drains, fills, pots, berserk, enemy state and clicked
// again; whatever a row leaves off keeps its default. The power potion's false, true, true thus
// reads as not draining, filling the bar and marking a potion as used. Finisher, charge, whirl and
// stab are the four that spend the power.
INSTANTIATE_TEST_SUITE_P(
    Events, ThumbEventTest,
    testing::Values(
        ThumbEventCase{{"LightStrike"}, "StartLightStrike", Action::normalAnim},
        ThumbEventCase{{"HeavyStrike"}, "StartHeavyStrike", Action::hardAnim},
        ThumbEventCase{{"Block"}, "StartBlock", std::nullopt, Default::block},
        ThumbEventCase{{"Dodge"}, "StartDodge", Action::dodgeAnim},
        ThumbEventCase{{"Finisher"}, "StartFinisher", Action::finisherAnim, std::nullopt, true},
        ThumbEventCase{{"LeapedStrike"}, "StartLeapedStrike", Action::strongAnim},
        ThumbEventCase{{"Charge"}, "StartCharge", Action::chargeAnim, std::nullopt, true},
        ThumbEventCase{{"Whirl"}, "StartWhirl", Action::whirlAnim, std::nullopt, true},
        ThumbEventCase{{"Treacherous"}, "StartTreacherous", Action::treacherousAnim},
        ThumbEventCase{{"Stab"}, "StartStab", Action::powerAnim, std::nullopt, true},
        ThumbEventCase{{"Pommel"}, "StartPommel", Action::pommelAnim},
        ThumbEventCase{{"Sailto"}, "StartSailto", Action::boltAnim},
        ThumbEventCase{{"HealPot"}, "StartHealPot", Action::drinkAnim, std::nullopt, false, false, true},
        ThumbEventCase{{"PowerPot"}, "StartPowerPot", Action::drinkAnim, std::nullopt, false, true, true},
        ThumbEventCase{
            {"BerserkPot"}, "StartBerserkPot", Action::drinkAnim, std::nullopt, false, false, true, true},
        ThumbEventCase{{"EnemyUnblockable"},
                       "StartEnemyUnblockable",
                       std::nullopt,
                       std::nullopt,
                       false,
                       false,
                       false,
                       false,
                       EnemyState::unblockable},
        ThumbEventCase{{"EnemyLightAttacking"},
                       "StartEnemyLightAttacking",
                       std::nullopt,
                       std::nullopt,
                       false,
                       false,
                       false,
                       false,
                       EnemyState::lightAttacking},
        ThumbEventCase{{"ClickedAgain"},
                       "ClickedAgain",
                       std::nullopt,
                       std::nullopt,
                       false,
                       false,
                       false,
                       false,
                       std::nullopt,
                       true}),
    testing_support::CaseName);

TEST_F(LessonViewTest, TheEndOfADemonstrationHandsTheTurnOverHalfASecondLater) {
    TutorialCombat& lesson = Lesson();
    ThumbController& thumb = *lesson.thumbController;
    // No fighters are given: the end of a demonstration concerns the thumb and the lesson, so it
    // has to work without them.
    thumb.SetUp(nullptr, nullptr, &lesson);
    lesson.TogglePlayerTurn(false, true);
    thumb.StartAnimation(Phase::light);
    ASSERT_TRUE(thumb.HandleEvent("EndAnimation"));
    // The end event puts the parameter back to 0, the resting state, so the clip does not start
    // again by itself.
    EXPECT_EQ(thumb.anim->GetInteger(ThumbController::kState), 0);
    // 27 frames are 0.45 seconds and the 6 after them make 0.55, so the turn has to change hands
    // between the two, around the half second.
    for (int frame = 0; frame < 27; ++frame) engine().Step(1.0 / 60.0);
    EXPECT_EQ(lesson.actionLabel->State(), LabelState::look);
    for (int frame = 0; frame < 6; ++frame) engine().Step(1.0 / 60.0);
    EXPECT_EQ(lesson.actionLabel->State(), LabelState::playerTurn);
    // A name the thumb does not know is refused with false, which lets the caller tell it from a
    // handled event.
    EXPECT_FALSE(thumb.HandleEvent("DealDamage"));
}

}  // namespace
}  // namespace emberlore
