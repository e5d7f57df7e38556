/*
 * Runs whole fights through FightHarness and checks how CombatManager ends them, warns about hasty
 * taps, scales the figures and takes over stored values. A test boots the harness, opens a fight,
 * causes deaths or taps, and then lets game time pass in measured steps. Results are read from the
 * reward panels, the recorded view switches, the count of freed cells and the stored preferences.
 * Item luck comes from scripted rolls, set before the end step draws them. Preferences meant for
 * the start of a fight must be written before it is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/random/random.h"
#include "engine/ui/text.h"
#include "frame/preference_keys.h"
#include "frame/views/menu.h"
#include "hero/combat/combat_instruction_panel.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/combat_tutorial_texts.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "support/fight_harness.h"
#include "support/named_case.h"
#include "support/touch.h"
#include "world/hexagon_game.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {
namespace {

using Reward = RewardController::RewardType;
using testing_support::FightHarness;
using Switch = testing_support::ViewSwitch;

// Builds an equal record on each call, so a test can open a fight with one and work out the
// expected scale from another.
Enemy FieldRat() {
    Enemy rat(CombatSkin::rodent);
    rat.id = 1;
    rat.name = "Feldratte";
    rat.image = "rodent";
    return rat;
}

// The item controller's rolls: first the potion's chance, then the drop's, then whatever making the item
// takes.
const std::vector<double> kNoDrop{0.99, 0.99};
// 0.0 wins the potion's roll and 0.99 loses the drop's, so the win shows a potion and no item.
const std::vector<double> kPotion{0.0, 0.99};
// Loses the potion with 0.99 and wins the drop with 0.0. The resize fills up to 64 rolls in all,
// so 62 rolls of 0.5 are left for making the item.
std::vector<double> ItemRolls() {
    std::vector<double> rolls{0.99, 0.0};
    rolls.resize(64, 0.5);
    return rolls;
}

// The end is tried at two frame lengths, so its timing must not hang on one frame rate.
constexpr double k60 = 1.0 / 60.0;
constexpr double k30 = 1.0 / 30.0;

struct EndCase {
    const char* name;
    bool heroDies;
    bool enemyDies;
    bool enemyObjectGone;  // destroyed before the end step
    // Left empty in the cases where the fight pays nothing.
    std::vector<double> itemRolls;
    // In the table below, a case with no panel goes back to the map and a case with a panel stays
    // in the fight view.
    std::vector<Reward> panels;
    bool freedAtOnce;     // the cell was settled by the end step itself
    bool freeHexagonSet;  // left for the map to settle
    // The stored life must then be -100000 instead of a fraction of the maximum.
    bool deathMark;
    bool backToMap;  // the end step switched to the map
    double dt;       // the frame step

    friend std::ostream& operator<<(std::ostream& out, const EndCase& test) { return out << test.name; }
};

class FightEndTest : public FightHarness, public testing::WithParamInterface<EndCase> {};

// Looks just before and just after the end is due, and once more much later. The cases cover wins,
// a double death, a lost fight and an enemy whose object no longer exists.
TEST_P(FightEndTest, RunsOnceThreeSecondsAfterTheFirstDeath) {
    const EndCase& test = GetParam();
    BootFights(test.dt);
    OpenFight(FieldRat());
    // Scripted once the fight is open, so nothing rolled while opening it can use up these values.
    engine::Random::Script("itemController", test.itemRolls);
    // Half health gives the stored life a value that can be told from both full and empty: a paid
    // win must save 0.5.
    hero()->healthpoints = hero()->maxHealth / 2;
    const int goldBefore = prefs::kPlayerGold.Get();

    // In one frame, as two blows that land together.
    if (test.enemyDies) enemy()->DrainHealth(enemy()->maxHealth);
    if (test.heroDies) hero()->DrainHealth(hero()->maxHealth);
    // Both deaths must be reported even when they fall in one frame: 2 calls for "BothDeadAtOnce",
    // 1 in the other cases.
    EXPECT_EQ(deaths_.calls, (test.heroDies ? 1 : 0) + (test.enemyDies ? 1 : 0));
    // Comes after the death was counted, so the end step is already on its way when its enemy
    // disappears.
    if (test.enemyObjectGone) engine::GameObject::Destroy(&enemy()->gameObject());

    // Stops 0.1 s short and then goes 0.2 s on, which ends 0.1 s past the delay. That margin is
    // three frames at 1/30 s and six at 1/60 s, so rounding to whole frames cannot blur the
    // result.
    StepFor(CombatManager::kDyingSeconds - 0.1);
    EXPECT_TRUE(switches_.empty());
    EXPECT_TRUE(Panels().empty());
    EXPECT_TRUE(menu().combatHexagon) << "the end step has not run yet";
    StepFor(0.2);

    EXPECT_EQ(Panels(), test.panels);
    EXPECT_FALSE(menu().combatHexagon);
    // A switch to the map settles the cell left to it at once, so what the end step did shows at the switch.
    engine::GameObject* const left = test.freeHexagonSet ? &cell()->gameObject() : nullptr;
    if (test.backToMap) {
        // An assertion that stops the test, because front() on an empty list is undefined.
        ASSERT_FALSE(switches_.empty());
        // A recorded switch holds the view, the cells freed by then and the cell left to the map.
        // "WonWithoutDrop" must give the level view, 0 and the fight's cell; "HeroDead" gives the
        // level view, 0 and null.
        EXPECT_EQ(switches_.front(), (Switch{ViewIndex::level, test.freedAtOnce ? 1 : 0, left}));
    } else {
        // While a reward panel is open the view stays. The cell has been settled once, yet the
        // menu still points to it.
        EXPECT_TRUE(switches_.empty());
        EXPECT_EQ(freedCells_, test.freedAtOnce ? 1 : 0);
        EXPECT_EQ(menu().freeHexagon.get(), left);
    }
    // A win pays when the hero lives and the enemy's object is still there to be read, which holds
    // for the first three cases.
    const bool paid = test.enemyDies && !test.heroDies && !test.enemyObjectGone;
    // Compares two truth values, so it also fails if gold is paid where none is due. The amount
    // itself is left open.
    EXPECT_EQ(prefs::kPlayerGold.Get() > goldBefore, paid);
    if (test.deathMark) {
        EXPECT_EQ(prefs::kPlayerLife.Get(), -100000.0f);
    } else if (paid) {
        // The case without an enemy object reaches neither branch; its stored life is not checked.
        EXPECT_FLOAT_EQ(prefs::kPlayerLife.Get(), 0.5f);
    }

    // Nothing of the end comes twice.
    const size_t panels = Panels().size();
    StepFor(5.0);
    if (test.backToMap) {
        // Counts map switches alone, so a switch to another view would not disturb the result.
        EXPECT_EQ(std::ranges::count(switches_, ViewIndex::level, &Switch::view), 1);
    } else {
        EXPECT_EQ(Panels().size(), panels);
        EXPECT_TRUE(switches_.empty());
    }
    EXPECT_EQ(LoggedErrors(), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ends, FightEndTest, testing::Values(
    //       name               hero   enemy  gone   rolls       panels           atOnce left   mark   back   dt
    EndCase{"WonWithoutDrop",   false, true,  false, kNoDrop,    {},              false, true,  false, true,  k60},
    EndCase{"WonAPotion",       false, true,  false, kPotion,    {Reward::potion}, true, true,  false, false, k30},
    EndCase{"WonAnItem",        false, true,  false, ItemRolls(), {Reward::item},  true, true,  false, false, k60},
    EndCase{"BothDeadAtOnce",   true,  true,  false, {},         {},              false, true,  true,  true,  k30},
    EndCase{"HeroDead",         true,  false, false, {},         {},              false, false, true,  true,  k60},
    EndCase{"EnemyObjectGone",  false, true,  true,  {},         {},              false, false, false, true,  k30}),
    testing_support::CaseName);
// clang-format on

class CombatViewTest : public FightHarness {};

// Goes one second beyond the switch to see what the map does with the cell it was left: it frees
// it once, marks the enemy as finished and clears the menu's pointer.
TEST_F(CombatViewTest, AWinWithoutAPanelLeavesItsCellToTheNextMapRefresh) {
    BootFights();
    OpenFight(FieldRat());
    engine::Random::Script("itemController", kNoDrop);
    // Fetched before the win, while the fight still has its cell, to be looked at after the view
    // has changed.
    HexagonGame* won = cell();
    enemy()->DrainHealth(enemy()->maxHealth);
    StepFor(CombatManager::kDyingSeconds + 1.0);
    EXPECT_EQ(ShownView(), "Level");
    EXPECT_EQ(freedCells_, 1);
    EXPECT_TRUE(won->hexagonSave().enemyFinished);
    EXPECT_FALSE(menu().freeHexagon);
}

// Without a cell the given rat is ignored and the default enemy stands there instead. The reward
// is still shown, but there is no cell to free or to leave to the map.
TEST_F(CombatViewTest, WithoutACombatCellTheDefaultEnemyIsFoughtAndNothingIsFreed) {
    BootFights();
    OpenFight(FieldRat(), false);
    EXPECT_EQ(enemy()->enemyProperties.image, Enemy::DefaultEnemy().image);
    engine::Random::Script("itemController", kPotion);
    enemy()->DrainHealth(enemy()->maxHealth);
    StepFor(CombatManager::kDyingSeconds + 0.1);
    EXPECT_EQ(Panels(), std::vector{Reward::potion});
    EXPECT_EQ(freedCells_, 0);
    EXPECT_FALSE(menu().freeHexagon);
    EXPECT_EQ(LoggedErrors(), "");
}

// Taps fall at 0, 1 and 2 s, and each sets off its own reset 7.5 s later. The counter and the
// warning are followed separately, since they do not end together.
TEST_F(CombatViewTest, TooFastTapsWarnFromTheThirdWithinSevenAndAHalfSeconds) {
    BootFights();
    OpenFight(FieldRat());
    CombatManager& manager = view();
    manager.HitTooFast();
    StepFor(1.0);
    manager.HitTooFast();
    EXPECT_FALSE(manager.tooFastWarning->activeSelf());
    StepFor(1.0);
    manager.HitTooFast();
    EXPECT_TRUE(manager.tooFastWarning->activeSelf());

    // The first reset comes 7.5 s after the first tap and sets the count to 0; a tap after it counts anew,
    // and the resets of the earlier taps still come.
    StepFor(CombatManager::kTooFastSeconds - 2.0 - 0.1);
    // At 7.4 s no reset has come yet.
    EXPECT_EQ(manager.tooFastCounter, 3);
    StepFor(0.2);
    // At 7.6 s the first tap's reset has run and cleared all three taps at once, not just its own.
    EXPECT_EQ(manager.tooFastCounter, 0);
    manager.HitTooFast();
    EXPECT_EQ(manager.tooFastCounter, 1);
    StepFor(1.0);
    // Now at 8.6 s: the second tap's reset, due at 8.5 s, has also wiped the new tap made at 7.6
    // s. The warning stays on, as it waits for the third tap's reset at 9.5 s.
    EXPECT_EQ(manager.tooFastCounter, 0);
    EXPECT_TRUE(manager.tooFastWarning->activeSelf());
    StepFor(1.0);
    EXPECT_FALSE(manager.tooFastWarning->activeSelf()) << "hidden 7.5 s after the third";
}

// Holds for a hard blow, taps into it, and taps again when it is over. The counter must rise for
// the first tap and stay as it is for the second.
TEST_F(CombatViewTest, ATapWhileTheHeroStillStrikesIsTooFast) {
    BootFights();
    OpenFight(FieldRat());
    // Keeps the enemy from acting, so that the hero is not interrupted and the recorded hits are
    // his.
    enemy()->disabled = true;
    const auto right = testing_support::ScreenFraction(0.75f, 0.5f);
    testing_support::Hold(right, 0.3);
    EXPECT_EQ(hero()->GetActionState(), HealthController::ActionState::hardAnim);
    testing_support::Tap(right);
    EXPECT_EQ(view().tooFastCounter, 1);
    StepFor(testing_support::TestFighterAnimations::kActionLength);
    // Drops the hard blow's hit; what is found below must then come from the last tap.
    hits_.Clear();
    testing_support::Tap(right);
    EXPECT_EQ(view().tooFastCounter, 1) << "a tap once the blow is over strikes again";
    StepFor(testing_support::TestFighterAnimations::kHitTime);
    ASSERT_FALSE(hits_.entries().empty());
    EXPECT_EQ(hits_.entries().back().attacker, hero());
}

struct StageCase {
    const char* name;
    engine::Vec2 screen;
    // The screen's aspect divided by 16:9, at most 1. For 1024x768 that is 1.333 / 1.778 = 0.75;
    // 2560x1080 would give more than 1 and stays at 1.
    float scale;

    friend std::ostream& operator<<(std::ostream& out, const StageCase& test) { return out << test.name; }
};

class StageTest : public FightHarness, public testing::WithParamInterface<StageCase> {};

TEST_P(StageTest, FiguresShrinkOnScreensNarrowerThanSixteenByNine) {
    const StageCase& test = GetParam();
    BootFights();
    OpenFight(FieldRat());
    // The size changes after the fight was opened, so the scaling is called by hand on the next
    // line.
    engine().input().SetScreenSize(test.screen);
    view().ScaleCombatGameobjectsToScreenSize();
    const float d = test.scale;
    const engine::Vec3 heroScale = hero()->transform().localScale();
    // The hero is mirrored by a negative x scale; scaling must keep the sign.
    EXPECT_FLOAT_EQ(heroScale.x, -d);
    EXPECT_FLOAT_EQ(heroScale.y, d);
    // Heights shrink towards y = -15, which stays in place, while x shrinks towards 0. At scale 1
    // this gives the plain player position; at 0.75 it is 0.75 times that height minus 3.75.
    const float y = -15.0f + d * (CombatManager::kPlayerPosition.y + 15.0f);
    EXPECT_FLOAT_EQ(hero()->transform().localPosition().y, y);
    EXPECT_FLOAT_EQ(hero()->transform().localPosition().x, d * CombatManager::kPlayerPosition.x);
    const engine::Vec2 enemyScale = EnemyScale::GetScale(FieldRat());
    EXPECT_FLOAT_EQ(enemy()->transform().localScale().x, d * enemyScale.x);
    // The enemy starts from the hero's height and is shifted for its own size: a y scale of 1 adds
    // nothing, 1.5 lifts it by 1.5 units. The shift is not multiplied by the screen's scale.
    EXPECT_FLOAT_EQ(enemy()->transform().localPosition().y, y + (enemyScale.y - 1.0f) * 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, StageTest,
                         testing::Values(StageCase{"FourByThree", {1024, 768}, 0.75f},
                                         StageCase{"SixteenByNine", {1280, 720}, 1.0f},
                                         StageCase{"Wider", {2560, 1080}, 1.0f}),
                         testing_support::CaseName);

struct StoredCase {
    const char* name;
    float life;
    float power;
    double expectedLife;  // fraction of the maximum
    // In points, unlike the stored power, which is a fraction: 0.5 stored must become 33.
    float expectedPower;

    friend std::ostream& operator<<(std::ostream& out, const StoredCase& test) { return out << test.name; }
};

class StoredValuesTest : public FightHarness, public testing::WithParamInterface<StoredCase> {};

// The death mark and damaged values must neither overfill the bars nor leave a fighter below nothing.
TEST_P(StoredValuesTest, LifeAndPowerStartWithinTheirBars) {
    // Both preferences are written before the fight opens, because the fighter takes them over at
    // its start.
    const StoredCase& test = GetParam();
    BootFights();
    prefs::kPlayerLife.Set(test.life);
    prefs::kPlayerPower.Set(test.power);
    OpenFight(FieldRat());
    EXPECT_NEAR(hero()->GetRelativeHealth(), test.expectedLife, 0.01);
    EXPECT_FLOAT_EQ(hero()->power, test.expectedPower);
}

// "AboveFull" must be cut to the maximum and "DeathMark" raised to zero. NaN has its own case
// because comparisons with it are false, so an ordinary limit by smaller and greater can let it
// through; it must count as zero.
INSTANTIATE_TEST_SUITE_P(Stored, StoredValuesTest,
                         testing::Values(StoredCase{"Halves", 0.5f, 0.5f, 0.5, 33.0f},
                                         StoredCase{"AboveFull", 1.5f, 7.0f, 1.0, PlayerCombat::maxPower},
                                         StoredCase{"DeathMark", -100000.0f, -3.0f, 0.0, 0.0f},
                                         StoredCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(),
                                                    std::numeric_limits<float>::quiet_NaN(), 0.0, 0.0f}),
                         testing_support::CaseName);

// Opens the list with the block lesson reached, then leaves the view without closing the list.
TEST_F(CombatViewTest, TheMoveListStopsTheFightAndLeavingTheViewStartsTimeAgain) {
    BootFights();
    TutorialProgress::SetFinished(TutorialType::combat, false);
    // Decides the rows expected below: the lessons up to and including block, with none of the
    // later ones.
    TutorialProgress::SaveTutorialCombatProgress(TutorialCombatPhase::block, 0);
    OpenFight(FieldRat());
    CombatInstructionPanel& list = *view().instructionPanel;
    list.OpenPanel();
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(hero()->disabled);
    std::vector<std::string> rows;
    for (const auto& row : list.content->children())
        rows.push_back(row->FindChild("Name")->GetComponent<engine::ui::Text>()->text + " / " +
                       row->FindChild("Command")->GetComponent<engine::ui::Text>()->text);
    // A row for a lesson without a command ends in " / ", as with light and chain; block shows its
    // command after it.
    EXPECT_EQ(rows,
              (std::vector<std::string>{CombatTutorialTexts::GetHeader(TutorialCombatPhase::light) + " / ",
                                        CombatTutorialTexts::GetHeader(TutorialCombatPhase::chain) + " / ",
                                        CombatTutorialTexts::GetHeader(TutorialCombatPhase::block) + " / " +
                                            CombatTutorialTexts::GetCommand(TutorialCombatPhase::block)}));

    menu().ChangeScene(ViewIndex::level);
    Step();
    // The time scale is shared by the whole engine, so a 0 left behind would freeze the map as
    // well.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Needs no fight, as the texts are asked from the class directly.
TEST(CombatTutorialTextsTest, EveryLessonHasItsTextsAndOnlyPowerMovesNeedPower) {
    for (const auto phase : {TutorialCombatPhase::finisher, TutorialCombatPhase::charge,
                             TutorialCombatPhase::whirl, TutorialCombatPhase::stab})
        EXPECT_TRUE(CombatTutorialTexts::GetNeedsPower(phase)) << static_cast<int>(phase);
    EXPECT_FALSE(CombatTutorialTexts::GetNeedsPower(TutorialCombatPhase::light));
    // Idle is a phase without a lesson, so the lookup gives null and callers must check before
    // they use the result.
    EXPECT_EQ(CombatTutorialTexts::Get(TutorialCombatPhase::idle), nullptr);
    // A lesson can exist and still have no command; that is an empty optional, not an empty text.
    EXPECT_EQ(CombatTutorialTexts::Get(TutorialCombatPhase::light)->command, std::nullopt);
    EXPECT_TRUE(CombatTutorialTexts::Get(TutorialCombatPhase::dodge)->command.has_value());
}

}  // namespace
}  // namespace emberlore
