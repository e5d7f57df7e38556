/*
 * Checks two panels that open over the map: the choice between fight and flight when an enemy
 * attacks, and the rest that refills the hero's life. Each fixture sets the preferences for life,
 * gold or potions before it boots on a small plan, and the tests then call the panel's methods and
 * step the game's time. Most outcomes are read back from the preferences, the open view and the
 * panel itself. The choice runs against a countdown that starts the fight at its end, and its
 * pause flag is shared by successive panels; the rest goes by elapsed time even while another view
 * covers the map.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/panels/panel_manager.h"
#include "frame/preference_keys.h"
#include "frame/views/reference_scene.h"
#include "support/named_case.h"
#include "support/touch.h"
#include "world/fight_or_flight.h"
#include "world/map_fixture.h"
#include "world/player_controller.h"
#include "world/rest_panel.h"
#include "world/reward_controller.h"

namespace emberlore {
namespace {

// The goblin attacks up, onto M, where the hero steps from his start; the signpost is his return cell.
const std::vector<std::string> kAmbush = {
    "1.", " ..", "@.", " M.", "#.", " g.",
};

class FightOrFlightTest : public testing_support::MapTest {
protected:
    // The hero steps from row 2 to M at row 3, which the goblin at row 5 reaches because a cell's
    // top neighbour is two rows up. If the panel does not open, the failed assertion here keeps
    // the test body from running on a null instance.
    void SetUp() override {
        prefs::kIsGameStarted.Set(1);
        prefs::kSavepoint.Set(-1);
        prefs::kCheckpoint.Set(1);
        prefs::kPlayerLife.Set(0.5f);
        prefs::kPlayerGold.Set(200);
        prefs::kPlayerPots.Set(2);
        BootOn(kAmbush);
        TapAndWalk(Cell('M'));
        StepSeconds(1.0);
        ASSERT_NE(FightOrFlight::instance(), nullptr);
    }

    FightOrFlight& panel() { return *FightOrFlight::instance(); }
    // Null means that no fight is pending.
    engine::GameObject* CombatCell() { return menu().combatHexagon.get(); }
    std::vector<RewardController*> RewardPanels() {
        return ReferenceScene::Instance()->levelCanvas->GetComponentsInChildren<RewardController>();
    }
};

TEST_F(FightOrFlightTest, AFlightBelowSevenInTenBringsTheHeroToHisReturnCellAndClearsTheFight) {
    // The draw is scripted before Flight uses it. 0.69 escapes and 0.7 in the next test does not,
    // so the limit itself counts as a failure.
    panel().random = engine::Random::Scripted({0.69});
    panel().Flight();
    Step();

    EXPECT_EQ(FightOrFlight::instance(), nullptr);
    EXPECT_EQ(Hero(), &CellAt(0, 0));
    EXPECT_EQ(CombatCell(), nullptr);
    EXPECT_EQ(prefs::kPlayerGold.Get(), 200);
    // Longer than the ten seconds of the countdown, so a fight still pending would have begun by
    // now.
    StepSeconds(12);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level);
}

TEST_F(FightOrFlightTest, AFailedFlightCostsGoldAndStopsTheCountdownUntilTheLossIsClosed) {
    StepSeconds(2);
    const float left = panel().timeLeft;
    panel().random = engine::Random::Scripted({0.7});
    panel().Flight();
    Step();

    // The failed flight takes 14 of the 200 gold, 7 in 100, and the loss panel names the same
    // amount.
    EXPECT_EQ(prefs::kPlayerGold.Get(), 186);
    ASSERT_EQ(RewardPanels().size(), 1u);
    RewardController& loss = *RewardPanels().front();
    EXPECT_EQ(loss.moneyLabel->text, "14");
    EXPECT_FALSE(loss.changeScene);
    EXPECT_TRUE(FightOrFlight::Paused());
    EXPECT_FALSE(panel().gameObject().activeSelf());
    // Again longer than the countdown. The remaining time must be exactly what it was before the
    // flight, since nothing may run while the loss is shown.
    StepSeconds(12);
    EXPECT_EQ(panel().timeLeft, left);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level);

    loss.CloseRewardScreen();
    Step(2);
    EXPECT_FALSE(FightOrFlight::Paused());
    EXPECT_TRUE(panel().gameObject().activeSelf()) << "he chooses again";
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level) << "the loss does not return to the map itself";
    StepSeconds(1);
    EXPECT_LT(panel().timeLeft, left);
}

TEST_F(FightOrFlightTest, TheFightBeginsByItselfTenSecondsAfterOpening) {
    EXPECT_EQ(panel().timeLabel->text, "10s");
    EXPECT_TRUE(panel().timerObject->activeSelf());
    // Waits by the time actually left, as SetUp may have used some of it. Stopping 0.2 s short and
    // then adding 0.3 s puts the end of the countdown between the two checks.
    StepSeconds(panel().timeLeft - 0.2);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level);
    StepSeconds(0.3);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::combat);
    EXPECT_EQ(FightOrFlight::instance(), nullptr);
}

TEST_F(FightOrFlightTest, ASecondOpeningKeepsTheOnePanel) {
    FightOrFlight* first = &panel();
    FightOrFlight::Initialize();
    Step();

    EXPECT_EQ(FightOrFlight::instance(), first);
    // Counts on the canvas, because instance() alone would not reveal a second panel beside the
    // first.
    EXPECT_EQ(ReferenceScene::Instance()->levelCanvas->GetComponentsInChildren<FightOrFlight>().size(), 1u);
}

TEST_F(FightOrFlightTest, APanelLostWhilePausedDoesNotFreezeTheNext) {
    // Paused() gives access to a flag that outlives the panel. Closing the panel while it is set
    // must not leave the next countdown standing still.
    FightOrFlight::Paused() = true;
    panel().Close();
    Step();
    FightOrFlight::Initialize();
    StepSeconds(1);

    ASSERT_NE(FightOrFlight::instance(), nullptr);
    EXPECT_LT(panel().timeLeft, FightOrFlight::kCountdown);
}

struct PotionCase : testing_support::NamedCase {
    float life;
    int pots;
    bool usable;
};

class FightOrFlightPotionTest : public FightOrFlightTest, public testing::WithParamInterface<PotionCase> {};

TEST_P(FightOrFlightPotionTest, TheButtonIsDimmedWhenNoPotionCanBeDrunk) {
    prefs::kPlayerLife.Set(GetParam().life);
    prefs::kPlayerPots.Set(GetParam().pots);
    // The panel is already open with SetUp's values, so it needs a frame to take over those of the
    // case.
    Step();

    EXPECT_EQ(panel().potionButton->interactable, GetParam().usable);
    const float alpha = GetParam().usable ? 1.0f : 127.0f / 255.0f;
    EXPECT_EQ(panel().potImage->color, engine::Color::White().WithAlpha(alpha));
    EXPECT_EQ(panel().potLabel->color, engine::Color::White().WithAlpha(alpha));
}

INSTANTIATE_TEST_SUITE_P(Potions, FightOrFlightPotionTest,
                         testing::Values(PotionCase{{"FullLife"}, 1.0f, 2, false},
                                         PotionCase{{"NoPotion"}, 0.5f, 0, false},
                                         PotionCase{{"Hurt"}, 0.5f, 2, true}),
                         testing_support::CaseName);

TEST_F(FightOrFlightTest, ADrunkPotionHealsAndCountsDownButKeepsTheChoiceOpen) {
    panel().DrinkPot();
    Step();

    EXPECT_EQ(prefs::kPlayerPots.Get(), 1);
    EXPECT_EQ(panel().potLabel->text, "1");
    EXPECT_EQ(prefs::kPlayerLife.Get(), 1.0f);
    // One potion is left, but life is full, so the button is off for the reason of the FullLife
    // case.
    EXPECT_FALSE(panel().potionButton->interactable);
    EXPECT_NE(FightOrFlight::instance(), nullptr);
}

// --- resting ---

class RestPanelTest : public testing_support::MapTest {
protected:
    void SetUp() override {
        prefs::kIsGameStarted.Set(1);
        prefs::kPlayerLife.Set(0.4f);
        BootOn({"@....", " ....", "....."});
    }

    // restPanelRef points to a child; the RestPanel component sits on its parent.
    RestPanel& rest() {
        return *PlayerController::Instance()->restPanelRef->parent()->GetComponent<RestPanel>();
    }
    bool Shown() { return rest().window().activeInHierarchy(); }
};

TEST_F(RestPanelTest, FromFourTenthsTheRestTakesNineSecondsAndFillsTheLifeOnTheWay) {
    rest().ToggleRest();
    // The missing 0.6 of life takes 9 s.
    EXPECT_FLOAT_EQ(rest().duration, 9.0f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(PanelManager::IsOpen(&rest()));
    StepSeconds(4.2);
    EXPECT_EQ(rest().timeLabel->text, "5s");
    StepSeconds(0.3);
    // After 4.5 of 9 s half of the missing 0.6 is regained: 0.4 + 0.3 = 0.7. The tolerance is the
    // gain of one frame at 60 a second.
    EXPECT_NEAR(prefs::kPlayerLife.Get(), 0.7f, 0.6f / 9.0f / 60.0f);

    prefs::kPlayerLife.Set(0.95f);  // a potion from elsewhere
    Step();
    // The rest's own course is still near 0.7 here; it must not pull a higher life back down.
    EXPECT_GE(prefs::kPlayerLife.Get(), 0.95f);
    StepSeconds(4.6);
    EXPECT_EQ(prefs::kPlayerLife.Get(), 1.0f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(PanelManager::IsOpen(&rest()));
    EXPECT_FALSE(rest().leaveLabel->activeSelf());
}

TEST_F(RestPanelTest, TheRestButtonAgainEndsTheRestKeepingWhatWasGained) {
    rest().ToggleRest();
    EXPECT_TRUE(rest().leaveLabel->activeSelf());
    StepSeconds(3);
    rest().ToggleRest();
    const float gained = prefs::kPlayerLife.Get();
    StepSeconds(3);

    // Three of nine seconds give 0.4 + 0.6 / 3 = 0.6, so 0.55 leaves some room.
    EXPECT_GT(gained, 0.55f);
    EXPECT_EQ(prefs::kPlayerLife.Get(), gained);
    EXPECT_FALSE(Shown());
}

TEST_F(RestPanelTest, AtFullLifeTheRestEndsAtOnce) {
    prefs::kPlayerLife.Set(1.0f);
    rest().BeginRest();
    Step();

    EXPECT_FALSE(Shown());
    EXPECT_FALSE(rest().isActive);
    EXPECT_FALSE(PanelManager::IsOpen(&rest()));
}

TEST_F(RestPanelTest, NoRestWhileTheHeroWalks) {
    // The far end of the row, so that he is still on his way after three frames.
    testing_support::Tap(CellAt(0, 4).gameObject());
    Step(3);
    ASSERT_TRUE(PlayerController::Instance()->Moving());
    rest().ToggleRest();

    EXPECT_FALSE(PanelManager::IsOpen(&rest()));
    EXPECT_FALSE(Shown());
}

TEST_F(RestPanelTest, AnotherViewHidesTheRestWhileItsTimeRunsOn) {
    rest().BeginRest();
    Step();
    OpenView(ViewIndex::character);
    const float before = prefs::kPlayerLife.Get();
    // Longer than the whole rest of 9 s. The life stays as it was until the map is back, and then
    // one frame brings the full gain and ends the rest.
    StepSeconds(10);

    EXPECT_FALSE(Shown());
    EXPECT_TRUE(rest().isHidden);
    EXPECT_EQ(prefs::kPlayerLife.Get(), before) << "nothing is gained behind another view";
    OpenView(ViewIndex::level);
    Step();
    EXPECT_EQ(prefs::kPlayerLife.Get(), 1.0f);
    EXPECT_FALSE(PanelManager::IsOpen(&rest()));
}

}  // namespace
}  // namespace emberlore
