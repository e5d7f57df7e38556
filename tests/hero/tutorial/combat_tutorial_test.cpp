/*
 * Plays whole fights on the real combat view and checks what the combat tutorial opens, allows,
 * counts and stores. Progress travels as a JSON record in the preferences: a test writes it, boots
 * the game and opens a fight, and the manager then shows a new-move panel, a lesson, the move list
 * or a plain fight. A practice move comes through the static NextTutorialCombatPhase instead, so
 * the record or that phase has to be set before Fight(). The helpers then close the panel, wait
 * for the player's turn and make moves, while the hooks put in by Start() gather what the tutorial
 * reports.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/combat_tutorial_texts.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "hero/tutorial/combat_new_skill_tutorial.h"
#include "hero/tutorial/combat_tutorial_manager.h"
#include "hero/tutorial/combat_tutorial_selection.h"
#include "hero/tutorial/thumb_controller.h"
#include "hero/tutorial/tutorial_action_label.h"
#include "hero/tutorial/tutorial_combat.h"
#include "support/hero_fight.h"
#include "support/named_case.h"
#include "support/touch.h"
#include "world/tutorial/tutorial_hooks.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {
namespace {

using Phase = TutorialCombatPhase;
using LabelState = TutorialActionLabel::ActionLabelState;
using Restriction = EnemyCombat::Restriction;
using testing_support::TouchPoint;

constexpr double kPatience = 12.0;  // seconds of game time a lesson may take to get anywhere

// A game whose narrator is done and whose combat tutorial stands where a test puts it, fought on the real
// combat view with its lessons.
class CombatTutorialTest : public testing_support::HeroFight {
protected:
    // The record holds no combat entry, so a test that stores nothing else starts at the first
    // lesson. It is written after the base set-up and before any game boots.
    void SetUp() override {
        HeroFight::SetUp();
        StoreProgress(R"({"progress":{"start":true}})");
    }

    // Replaces the whole record, not just one entry. The instance is cleared after the write, so
    // progress held from an earlier record cannot stand in for the new one.
    static void StoreProgress(const std::string& record) {
        engine::Prefs::SetString("tutorialProgress", record);
        TutorialProgress::ClearInstance();
    }
    // Puts the tutorial at one lesson with a count of fights. StoreLesson(Phase::light, 0) writes
    // the pair as "Key":1,"Value":0; a count of 0 makes the next fight open with that lesson,
    // while 1 or 2 leaves it a plain fight.
    static void StoreLesson(Phase phase, int progress) {
        StoreProgress(R"({"progress":{"start":true},"tutorialCombatprogress":{"Key":)" +
                      std::to_string(static_cast<int>(phase)) + R"(,"Value":)" + std::to_string(progress) +
                      "}}");
    }

    // Boots first and then sets its own hooks, before any fight opens, so both records cover
    // everything the fights report. The hooks capture this and write to the fixture's fields.
    void Start() {
        BootFights();
        TutorialServices().combatTutorialFinished = [this](int phase) { finishedEvents_.push_back(phase); };
        TutorialServices().trackFirstCombat = [this] { ++firstFights_; };
    }
    void Fight() { OpenFight(Dummy()); }
    // Goes back to the map and gives the change of scene half a second, so that the next Fight()
    // opens from there.
    void LeaveFight() {
        menu().ChangeScene(ViewIndex::level);
        StepFor(0.5);
    }

    CombatTutorialManager& manager() { return *view().combatTutorialManager; }
    // Gives the lesson while it can be seen, and null both when there is none and when it is
    // hidden. A test that expects null here therefore says that no lesson is on screen, not that
    // the object is gone.
    TutorialCombat* lesson() {
        TutorialCombat* shown = manager().tutorialCombat.get();
        return shown && shown->gameObject().activeInHierarchy() ? shown : nullptr;
    }
    CombatNewSkillTutorial* panel() {
        CombatNewSkillTutorial* shown = manager().combatNewSkillTutorial.get();
        return shown && shown->gameObject().activeInHierarchy() ? shown : nullptr;
    }
    CombatTutorialSelection* moveList() {
        CombatTutorialSelection* shown = manager().combatTutorialSelection.get();
        return shown && shown->gameObject().activeInHierarchy() ? shown : nullptr;
    }
    // Throws with the path in its message when nothing is found, so callers can use the reference
    // without a check and a renamed child shows up by name.
    static engine::GameObject& Child(engine::Component& root, std::string_view path) {
        engine::GameObject* found = Utility::FindRecursive(&root.gameObject(), path);
        if (!found) throw std::logic_error("no " + std::string(path));
        return *found;
    }
    // Closes the panel by a tap on its button, as a player would, and gives the tap two frames to
    // take effect. The assertion ends just this helper, not the test that called it.
    void ClosePanel() {
        ASSERT_NE(panel(), nullptr);
        testing_support::Tap(TouchPoint(Child(*panel(), "Dimmer/Sheet/Close")));
        StepFrames(2);
    }
    // Tests the condition before the first step, so one that already holds costs no frame, and
    // once more after the last step. The limit is counted in game time, which makes it independent
    // of the speed of the machine.
    bool StepUntil(const std::function<bool()>& done, double seconds = kPatience) {
        for (double waited = 0.0; waited < seconds; waited += dt_) {
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }
    // Reads the turn from the label's state, the same thing the player sees. Without a visible
    // lesson or a label it is false, so waiting on it also covers the time before they appear.
    bool PlayersTurn() {
        TutorialCombat* shown = lesson();
        const TutorialActionLabel* label = shown ? shown->actionLabel.get() : nullptr;
        return label && label->State() == LabelState::playerTurn;
    }
    void WaitForPlayersTurn() {
        ASSERT_TRUE(StepUntil([this] { return PlayersTurn(); })) << "no turn";
    }
    // The light strike as the player makes it; any other move as the hero fighter reports it.
    void DoMove(Phase phase) {
        // A reported move goes straight to the fighter without touch or animation, so it takes one
        // frame. Tests that depend on short times between moves rely on this.
        if (phase != Phase::light) {
            hero()->SendSuccessfulMove(phase);
            StepFrames(1);
            return;
        }
        // The rest before and after puts 1.8 seconds between the blows of two calls in a row, so
        // each is a light strike of its own and not a further click within the one before.
        StepFor(0.9);
        attack_.Down(AttackSide());
        attack_.Up();
        StepFor(0.9);
    }
    // A lesson with a new-move panel before it, in the fight that opens it.
    void OpenLessonAtThePlayersTurn(Phase phase) {
        // The count of 0 is what brings up the panel that ClosePanel() insists on. The order is
        // fixed: the record before the boot, the fight before the panel, and the panel closed
        // before the turn can come.
        StoreLesson(phase, 0);
        Start();
        Fight();
        ClosePanel();
        WaitForPlayersTurn();
    }
    // Makes exactly the moves that complete a lesson. The turn is awaited once, before the first
    // move, since it stays with the player between them.
    void DoLesson(Phase phase) {
        WaitForPlayersTurn();
        for (int move = 0; move < TutorialCombat::movesToContinue; ++move) DoMove(phase);
    }
    static std::pair<Phase, int> Stored() { return TutorialProgress::GetTutorialCombatProgress(); }
    // False while either fighter is missing, so it can be asked at any time during a change of
    // scene.
    bool BothEnabled() { return hero() && enemy() && !hero()->disabled && !enemy()->disabled; }

    // The phase numbers passed to the finished hook, in the order they came.
    std::vector<int> finishedEvents_;
    int firstFights_ = 0;
};

// One fight of a new game's first twenty: what it opens with and where the tutorial stands after it.
struct FightRow {
    int fight;
    std::optional<Phase> lesson;  // the lesson it opens with (and the new-move panel before it)
    // The stored pair once the fight is over: the phase, and how many fights it has had. The
    // lesson's own fight counts as the first.
    std::pair<Phase, int> after;
};

// Plays twenty fights in one run of the game, so each row starts from the progress the row before
// it left. A wrong count in one fight therefore shows in the later ones too, and the trace names
// the fight.
TEST_F(CombatTutorialTest, ANewGameLearnsALessonEveryThirdFightUpToTheClosingPage) {
    std::vector<FightRow> rows;
    const Phase lessons[] = {Phase::light, Phase::chain, Phase::block,
                             Phase::hard,  Phase::dodge, Phase::finisher};
    int fight = 1;
    // Six lessons of three fights make rows 1 to 18. For chain, the second, they are fights 4, 5
    // and 6, which leave the counts 1, 2 and 3; fight 7 then finds chain at 3 and opens with
    // block.
    for (const Phase phase : lessons) {
        rows.push_back({fight++, phase, {phase, 1}});
        rows.push_back({fight++, std::nullopt, {phase, 2}});
        rows.push_back({fight++, std::nullopt, {phase, 3}});
    }
    rows.push_back({19, Phase::healPot, {Phase::tutorialEnd, 0}});
    rows.push_back({20, std::nullopt, {Phase::tutorialEnd, 0}});
    Start();
    for (const FightRow& row : rows) {
        SCOPED_TRACE("fight " + std::to_string(row.fight));
        Fight();
        // The last fight comes after the closing page, so there is no panel to close and no wait
        // before the fighters may act. It ends the loop without going back to the map.
        if (row.fight == 20) {
            EXPECT_FALSE(manager().IsTutorialOrTraining());
            EXPECT_TRUE(BothEnabled()) << "a fight after the tutorial starts at once";
            EXPECT_EQ(lesson(), nullptr);
            continue;
        }
        if (row.lesson) {
            ASSERT_NE(panel(), nullptr);
            EXPECT_EQ(panel()->phase, *row.lesson);
            ClosePanel();
            ASSERT_NE(lesson(), nullptr);
            EXPECT_EQ(lesson()->CurrentPhase, *row.lesson);
            // Opening a lesson already moves the stored place to it, with a count of 0. The count
            // becomes 1 when the lesson is done.
            EXPECT_EQ(Stored(), std::pair(*row.lesson, 0));
            DoLesson(*row.lesson);
        } else {
            EXPECT_EQ(panel(), nullptr);
        }
        // The potion lesson has no two plain fights after it. Its last move opens the closing page
        // in the same fight, and the tutorial counts as finished when that page's button is
        // tapped, not when the page appears.
        if (row.lesson == Phase::healPot) {
            ASSERT_NE(lesson(), nullptr) << "the closing page follows at once";
            EXPECT_EQ(lesson()->CurrentPhase, Phase::tutorialEnd);
            EXPECT_FALSE(TutorialProgress::IsFinished(TutorialType::combat));
            engine::GameObject& next = Child(*lesson(), "NextButton");
            ASSERT_TRUE(next.activeInHierarchy());
            testing_support::Tap(TouchPoint(next));
            EXPECT_TRUE(TutorialProgress::IsFinished(TutorialType::combat));
        }
        EXPECT_EQ(lesson(), nullptr);
        EXPECT_EQ(Stored(), row.after);
        // Longer than the quarter of a second both fighters wait after a lesson, so by now they
        // must be free.
        StepFor(0.3);
        EXPECT_TRUE(BothEnabled());
        LeaveFight();
    }
    // An assertion that stops the test, since front() on an empty vector is undefined.
    ASSERT_GE(finishedEvents_.size(), 1u);
    EXPECT_EQ(finishedEvents_.front(), 0) << "the first lesson reports the idle step it leaves";
    EXPECT_EQ(firstFights_, 1);
}

// Strikes that are not the lesson's move do not count towards it: after four light blows the block
// lesson still needs its full number of blocks. The two short steps at the end place the wait
// between 0.2 and 0.3 seconds.
TEST_F(CombatTutorialTest, NobodyIsHurtInALessonAndBothFightFromAQuarterSecondAfterIt) {
    StoreLesson(Phase::block, 0);
    Start();
    Fight();
    ClosePanel();
    // Both values are set by hand, so that any damage would show against a round 1000.
    hero()->maxHealth = hero()->healthpoints = 1000;
    const int enemyLife = enemy()->healthpoints;
    // The enemy attacks again and again in this lesson; the hero strikes back between.
    WaitForPlayersTurn();
    for (int blow = 0; blow < 4; ++blow) {
        attack_.Down(AttackSide());
        attack_.Up();
        StepFor(1.0);
    }
    EXPECT_EQ(hero()->healthpoints, 1000);
    EXPECT_EQ(enemy()->healthpoints, enemyLife);
    for (int move = 0; move < TutorialCombat::movesToContinue; ++move) DoMove(Phase::block);
    EXPECT_TRUE(hero()->disabled && enemy()->disabled) << "both wait a moment";
    StepFor(0.2);
    EXPECT_FALSE(BothEnabled());
    StepFor(0.1);
    EXPECT_TRUE(BothEnabled());
}

// With neither a stored place nor a practised move, the record from SetUp() stands and the first
// lesson opens.
struct RestrictionCase : testing_support::NamedCase {
    std::optional<Phase> stored;    // the tutorial's place, or none for a new game
    std::optional<Phase> practice;  // a move practised instead
    Restriction restriction;
};

class LessonRestrictionTest : public CombatTutorialTest,
                              public testing::WithParamInterface<RestrictionCase> {};

TEST_P(LessonRestrictionTest, TheEnemyMayDoWhatTheLessonAllows) {
    const RestrictionCase& test = GetParam();
    if (test.stored) StoreLesson(*test.stored, 0);
    // Here the record says the combat tutorial is finished, so the restriction has to come from
    // the practised move and not from a lesson due in this fight.
    if (test.practice) {
        StoreProgress(R"({"progress":{"start":true,"combat":true}})");
        CombatTutorialManager::NextTutorialCombatPhase() = *test.practice;
    }
    Start();
    Fight();
    // Read straight after the fight opens. Where a lesson is due its panel is still up, so the
    // restriction must be in place before the player closes it.
    EXPECT_EQ(enemy()->EnemyRestriction, test.restriction);
}

// The enemy gains freedom as the lessons go on: nothing for light and chain, attacks for block,
// attacks and blocks for hard, and everything from dodge on. Practice follows the move, so light
// restricts the enemy fully even after the tutorial.
INSTANTIATE_TEST_SUITE_P(
    Phases, LessonRestrictionTest,
    testing::Values(
        RestrictionCase{{"NewGame"}, std::nullopt, std::nullopt, Restriction::allRestricted},
        RestrictionCase{{"Chain"}, Phase::chain, std::nullopt, Restriction::allRestricted},
        RestrictionCase{{"Block"}, Phase::block, std::nullopt, Restriction::onlyAttack},
        RestrictionCase{{"Hard"}, Phase::hard, std::nullopt, Restriction::attackAndBlock},
        RestrictionCase{{"Dodge"}, Phase::dodge, std::nullopt, Restriction::noRestriction},
        RestrictionCase{{"HealPot"}, Phase::healPot, std::nullopt, Restriction::noRestriction},
        RestrictionCase{{"PractisedLight"}, std::nullopt, Phase::light, Restriction::allRestricted},
        RestrictionCase{{"PractisedWhirl"}, std::nullopt, Phase::whirl, Restriction::noRestriction}),
    testing_support::CaseName);

TEST_F(CombatTutorialTest, TheFinisherLessonFillsThePowerBarOneAndAHalfSecondsAfterItDrops) {
    OpenLessonAtThePlayersTurn(Phase::finisher);
    // The lesson fills the bar by itself at first. Draining it before that would leave the first
    // filling and the refill under test impossible to tell apart.
    ASSERT_TRUE(StepUntil([this] { return hero()->HasMaxPower(); }));
    hero()->DrainAllPower();
    StepFrames(1);
    EXPECT_TRUE(lesson()->actionLabel->NoPower());
    // With the single frame above, the checks fall just after 1.4 and 1.55 seconds, one on each
    // side of the expected 1.5.
    StepFor(1.4);
    EXPECT_FALSE(hero()->HasMaxPower());
    StepFor(0.15);
    EXPECT_TRUE(hero()->HasMaxPower());
    EXPECT_FALSE(lesson()->actionLabel->NoPower());
}

TEST_F(CombatTutorialTest, ADrinkInThePotionLessonIsFollowedByTheRefill) {
    OpenLessonAtThePlayersTurn(Phase::healPot);
    // Waits for the lesson's opening reset to be over, so the values set below are not overwritten
    // by it.
    ASSERT_TRUE(StepUntil([this] { return !lesson()->Reset; }));
    EXPECT_EQ(hero()->AvailableHealPots(), 1);
    hero()->maxHealth = 1000;
    hero()->healthpoints = 500;
    // Gives the refill something to take away: the power is expected at 0 afterwards.
    hero()->AddPower(PlayerCombat::onePowerBar);
    const int stock = prefs::kPlayerPots.Get();
    hero()->OnPotionClick(PotionHolder::PotionKind::heal);
    StepFrames(1);
    EXPECT_EQ(TutorialCombat::tutorialHealpots(), 0);
    EXPECT_EQ(prefs::kPlayerPots.Get(), stock) << "the player's own potions stay";
    EXPECT_TRUE(lesson()->actionLabel->NoPotions());
    // Marks a second kind of potion as used without drinking it, to show that the refill clears
    // that mark as well.
    hero()->usedPowerPot = true;
    StepFor(1.55);
    EXPECT_FALSE(hero()->HasSomePotUsed());
    EXPECT_EQ(hero()->power, 0.0f);
    // The sum counts from 1 and not from the 500 set above, so 701 of 1000 shows that the refill
    // has reset the life too.
    EXPECT_EQ(hero()->healthpoints, 1 + 700);
    EXPECT_EQ(TutorialCombat::tutorialHealpots(), 1);
    EXPECT_FALSE(lesson()->actionLabel->NoPotions());
}

TEST_F(CombatTutorialTest, ARefillPendingAsTheLessonClosesNeverReachesTheFight) {
    OpenLessonAtThePlayersTurn(Phase::finisher);
    ASSERT_TRUE(StepUntil([this] { return hero()->HasMaxPower(); }));
    // Each drain leaves a refill due in 1.5 seconds, and each reported move takes one frame. The
    // lesson thus closes with the refill still to come.
    for (int move = 0; move < TutorialCombat::movesToContinue; ++move) {
        hero()->DrainAllPower();
        DoMove(Phase::finisher);
    }
    ASSERT_EQ(lesson(), nullptr);
    // Runs past the 1.5 seconds. A refill that outlived the lesson would have filled the bar by
    // now.
    StepFor(2.0);
    EXPECT_EQ(hero()->power, 0.0f) << "the power the last finisher left";
    EXPECT_TRUE(BothEnabled());
}

// Replays at the worst moment, when the first demonstration is over but its turn has not yet been
// handed over, and then once more at once.
TEST_F(CombatTutorialTest, AReplayShowsTheMoveOnceAndHandsOverOnlyAfterIt) {
    StoreLesson(Phase::light, 0);
    Start();
    Fight();
    ClosePanel();
    ThumbController& thumb = *lesson()->thumbController;
    // The demonstration has ended and the turn is on its way.
    ASSERT_TRUE(StepUntil([&thumb] { return thumb.IsInvoking(ThumbController::kStartPlayerTurn); }));
    // The restart has to cancel the turn that is due. Otherwise the player would get it while the
    // move is being shown again.
    lesson()->StartPhase();
    EXPECT_FALSE(thumb.IsInvoking(ThumbController::kStartPlayerTurn));
    lesson()->StartPhase();
    EXPECT_EQ(lesson()->actionLabel->State(), LabelState::look);
    StepFor(0.45);
    EXPECT_TRUE(lesson()->IsInvoking(TutorialCombat::kStartAnimation)) << "the demonstration waits its time";
    EXPECT_FALSE(PlayersTurn());
    WaitForPlayersTurn();
    // A second demonstration left over from the double start would take the turn away within this
    // time.
    StepFor(1.0);
    EXPECT_TRUE(PlayersTurn());
    EXPECT_EQ(lesson()->moveCounter, 0);
}

// The record is still that of a new game, so any progress, finished event or first-fight report
// would have to come from the practice itself.
TEST_F(CombatTutorialTest, PracticeTeachesNothingAndEndsOnlyByItsBackButton) {
    CombatTutorialManager::NextTutorialCombatPhase() = Phase::whirl;
    Start();
    Fight();
    ASSERT_NE(lesson(), nullptr);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(manager().IsTraining());
    EXPECT_EQ(CombatTutorialManager::NextTutorialCombatPhase(), Phase::idle) << "read once";
    EXPECT_TRUE(hero()->IsSkillLearned(Phase::whirl));
    WaitForPlayersTurn();
    // The whirl spends the power the lesson fills up again.
    ASSERT_TRUE(StepUntil([this] { return !lesson()->actionLabel->NoPower(); }));
    EXPECT_EQ(lesson()->actionLabel->textComp->text, GameTexts::TutorialActionLabel::YourTurn.Value());
    // Twice the moves that would close a lesson. In practice the counter stays at 0 and the view
    // stays open.
    for (int move = 0; move < 2 * TutorialCombat::movesToContinue; ++move) DoMove(Phase::whirl);
    EXPECT_EQ(lesson()->moveCounter, 0);
    ASSERT_NE(lesson(), nullptr);
    engine::GameObject& back = Child(*lesson(), "NextButton");
    EXPECT_EQ(lesson()->nextButtonLabel->text, GameTexts::TutorialCombat::Back.Value());
    testing_support::Tap(TouchPoint(back));
    StepFrames(2);
    ASSERT_FALSE(switches_.empty());
    EXPECT_EQ(switches_.back().view, ViewIndex::character);
    EXPECT_EQ(Stored(), std::pair(Phase::idle, 0));
    EXPECT_TRUE(finishedEvents_.empty());
    EXPECT_EQ(firstFights_, 0);
}

// Walks from the list to a lesson, back to the list and then to the map. The back button of a
// lesson opened here returns to the list without a change of scene, which the empty switches_
// confirms.
TEST_F(CombatTutorialTest, TheMoveListLeadsToALessonAndBackAndItsBackButtonToTheMap) {
    StoreProgress(R"({"progress":{"start":true,"combat":true}})");
    CombatTutorialManager::NextTutorialCombatPhase() = Phase::overview;
    Start();
    Fight();
    ASSERT_NE(moveList(), nullptr);
    EXPECT_EQ(lesson(), nullptr);
    engine::GameObject& content = *moveList()->content;
    ASSERT_GE(content.childCount(), TutorialCombat::basicSkills.size());
    // The second button stands for chain: the list keeps the order of the lessons, with light
    // first.
    testing_support::Tap(TouchPoint(*content.GetChild(1)));
    ASSERT_NE(lesson(), nullptr);
    EXPECT_EQ(lesson()->CurrentPhase, Phase::chain);
    EXPECT_EQ(moveList(), nullptr);
    WaitForPlayersTurn();
    testing_support::Tap(TouchPoint(Child(*lesson(), "NextButton")));
    ASSERT_NE(moveList(), nullptr) << "back to the list";
    EXPECT_EQ(lesson(), nullptr);
    EXPECT_TRUE(switches_.empty());
    testing_support::Tap(TouchPoint(Child(*moveList(), "Dimmer/Sheet/Back")));
    StepFrames(2);
    // Asks the manager's own handle and not moveList(), which would also give null for a list that
    // is merely hidden.
    EXPECT_EQ(manager().combatTutorialSelection.get(), nullptr) << "the list is gone";
    ASSERT_FALSE(switches_.empty());
    EXPECT_EQ(switches_.back().view, ViewIndex::level);
}

TEST_F(CombatTutorialTest, WithoutTalentsTheListHoldsTheBasicMovesReached) {
    StoreLesson(Phase::block, 2);
    CombatTutorialManager::NextTutorialCombatPhase() = Phase::overview;
    Start();
    Fight();
    // The filter turns down every talent. It is set after the list has opened, so the buttons are
    // built again below to take it into account.
    SkillOnly([](const std::string&) { return false; });
    ASSERT_NE(moveList(), nullptr);
    moveList()->CreateButtons();
    StepFrames(1);
    std::vector<std::string> names;
    engine::GameObject& content = *moveList()->content;
    for (size_t i = 0; i < content.childCount(); ++i)
        names.push_back(content.GetChild(i)->GetComponentInChildren<engine::ui::Text>(true)->text);
    EXPECT_EQ(names, (std::vector<std::string>{CombatTutorialTexts::GetHeader(Phase::light),
                                               CombatTutorialTexts::GetHeader(Phase::chain),
                                               CombatTutorialTexts::GetHeader(Phase::block)}));
}

// The lesson borrows the enemy's label for its title. The name is therefore taken from the enemy's
// record, since the label shows the title at that point, and must be back on the label once the
// lesson closes.
TEST_F(CombatTutorialTest, TheLessonTitleIsTheEnemysLabelUntilTheLessonCloses) {
    StoreLesson(Phase::hard, 0);
    Start();
    Fight();
    ClosePanel();
    const std::string name = view().EnemyRecord().Name();
    EXPECT_EQ(view().enemyLabel->text, CombatTutorialTexts::GetHeader(Phase::hard));
    EXPECT_EQ(lesson()->nextButtonLabel->text, GameTexts::TutorialCombat::EndPractice.Value());
    DoLesson(Phase::hard);
    EXPECT_EQ(view().enemyLabel->text, name);
    EXPECT_TRUE(view().enemyLabel->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace emberlore
