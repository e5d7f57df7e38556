/*
 * Plays the potion holder and the potion bar of a duel with simulated touches and checks what gets
 * drunk. A test sets stock, talents and life, usually through OpenWithPotions, slides the block
 * finger onto a potion and lifts it, because the release is what drinks. The outcome is read from
 * the stored number of healing potions, from the hero's health, power and action state, and from
 * the images and labels of holder and bar. Some tests call OnPotionClick on the hero directly, to
 * ask for a potion that the holder has stopped showing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/device.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/preference_keys.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/player_combat.h"
#include "hero/combat/potions.h"
#include "support/hero_fight.h"
#include "support/named_case.h"

namespace emberlore {
namespace {

using Action = HealthController::ActionState;
using Kind = PotionHolder::PotionKind;
using Phase = TutorialCombatPhase;

// The potions of the holder are reached by the block finger from where it rests, below them.
class PotionTest : public testing_support::HeroFight {
protected:
    // A duel with this stock of healing potions, every potion known, the hero at the given share of life.
    void OpenWithPotions(int pots, double life,
                         std::set<std::string> talents = {"powerPotion", "berserkPotion"}) {
        // The stock is stored before the duel opens and InitPotions comes last, so holder and bar
        // are set up from the stock, talents and life of this case.
        prefs::kPlayerPots.Set(pots);
        OpenDuel();
        SkillOnly(std::move(talents));
        // The cast drops the fraction of a health point, so the share can come out slightly below
        // life; the tests compare it with a tolerance.
        hero()->healthpoints = static_cast<int>(life * hero()->maxHealth);
        hero()->InitPotions();
    }
    PotionHolder& holder() { return *view().playerPotionHolder; }
    PotionBar& bar() { return *view().playerPotionBar; }
    // Kind::nothing has no collider of its own and would end at the healing potion through the
    // default branch.
    engine::GameObject& Target(Kind kind) {
        switch (kind) {
            case Kind::power: return holder().powerCollider->gameObject();
            case Kind::berserk: return holder().berserkCollider->gameObject();
            default: return holder().healCollider->gameObject();
        }
    }
    // The block finger goes down and slides up onto a potion, in a few frames.
    void SlideOnto(Kind kind) {
        // The touch has to begin on the block side: it starts as a block and reaches the potion by
        // sliding.
        block_.Down(BlockSide());
        block_.Rest(2);
        SlideTo(testing_support::TouchPoint(Target(kind)).point());
    }
    void SlideTo(engine::Vec2 to) {
        // The start is copied before the loop because MoveTo changes the finger's position; the
        // steps are fractions of one fixed path. From x 100 to x 300 the finger passes 150, 200
        // and 250 and ends on 300.
        const engine::Vec2 from = block_.position();
        for (int i = 1; i <= 4; ++i) block_.MoveTo(from + (to - from) * (static_cast<float>(i) / 4.0f));
        block_.Rest(2);
    }
    void Lift() {
        block_.Up();
        // The release is handled by the game's own frames, so a few must run before a test reads
        // the result.
        StepFrames(3);
    }
};

// From 0.3 of life a potion restores half the maximum, giving 0.8; with the drinkPot talent it
// restores six tenths, giving 0.9. The stock is set anew in both rounds, so it falls from 2 to 1
// each time.
TEST_F(PotionTest, LiftingTheBlockFingerOnTheHealingPotionDrinksIt) {
    for (const bool drinkPot : {false, true}) {
        OpenWithPotions(2, 0.3, drinkPot ? std::set<std::string>{"drinkPot"} : std::set<std::string>{});
        SlideOnto(Kind::heal);
        EXPECT_TRUE(holder().IsEnabled());
        EXPECT_EQ(holder().Hover, Kind::heal);
        Lift();
        EXPECT_FALSE(holder().IsEnabled());
        EXPECT_EQ(prefs::kPlayerPots.Get(), 1) << drinkPot;
        EXPECT_NEAR(hero()->GetRelativeHealth(), drinkPot ? 0.9 : 0.8, 0.001);
        EXPECT_EQ(hero()->GetActionState(), Action::drinkAnim);
        EXPECT_EQ(bar().healPotLabel->text, "1");
    }
}

// With EMBERLORE_SHOTS set, the open holder is drawn there, to be looked at by eye.
TEST_F(PotionTest, TheHolderOpensWhileTheBlockFingerIsOnAPotion) {
    OpenWithPotions(2, 0.3);
    SlideOnto(Kind::heal);
    ASSERT_TRUE(holder().IsEnabled());
    // The indicator marks the hovered potion alone, so the neighbour's must stay off while the
    // holder is open.
    EXPECT_TRUE(holder().healCollider->indicatorImage->enabled());
    EXPECT_FALSE(holder().powerCollider->indicatorImage->enabled());
    if (const std::string shots = engine::EnvironmentVariable("EMBERLORE_SHOTS"); !shots.empty()) {
        EXPECT_TRUE(engine::SavePng(engine::RenderFrame(), shots + "/potion_holder_open.png"));
    }
}

// Half the maximum on top of 0.8 would be 1.3 of it, so the heal has to stop at maxHealth. The
// stock of 1 also shows what happens when the last potion goes.
TEST_F(PotionTest, AHealingPotionNeverHealsAboveTheMaximum) {
    OpenWithPotions(1, 0.8);
    SlideOnto(Kind::heal);
    Lift();
    EXPECT_EQ(hero()->healthpoints, hero()->maxHealth);
    EXPECT_EQ(prefs::kPlayerPots.Get(), 0);
    EXPECT_FALSE(holder().healPotion->activeSelf()) << "the last one is gone from the holder";
    EXPECT_FALSE(bar().healPotImage->enabled());
}

TEST_F(PotionTest, SlidingOnAndOffOrLiftingOnNothingDrinksNothing) {
    OpenWithPotions(2, 0.3);
    SlideOnto(Kind::heal);
    EXPECT_TRUE(holder().IsEnabled());
    SlideTo(BlockSide().point());
    EXPECT_FALSE(holder().IsEnabled());
    Lift();
    // The second half covers a plain block: the finger goes down and up again without touching a
    // potion.
    block_.Down(BlockSide());
    block_.Rest(3);
    Lift();
    EXPECT_EQ(prefs::kPlayerPots.Get(), 2);
    EXPECT_NEAR(hero()->GetRelativeHealth(), 0.3, 0.001);
    EXPECT_NE(hero()->GetActionState(), Action::drinkAnim);
}

TEST_F(PotionTest, ThePowerPotionFillsTheBarsOncePerFight) {
    OpenWithPotions(0, 1.0);
    // Power is emptied first, otherwise a full bar would prove nothing about the potion.
    hero()->DrainAllPower();
    SlideOnto(Kind::power);
    Lift();
    EXPECT_TRUE(hero()->usedPowerPot);
    EXPECT_FLOAT_EQ(hero()->power, PlayerCombat::maxPower);
    EXPECT_FALSE(bar().powerPotImage->enabled());
    EXPECT_FALSE(holder().powerPotion->activeSelf());

    // This second lets the first drink animation end; the last check would otherwise still find
    // drinkAnim.
    StepFor(1.0);
    hero()->DrainAllPower();
    // The used potion is inactive in the holder and cannot be reached by sliding, so the hero is
    // asked directly and must refuse by itself.
    hero()->OnPotionClick(Kind::power);
    EXPECT_FLOAT_EQ(hero()->power, 0.0f) << "a second power potion does nothing";
    EXPECT_NE(hero()->GetActionState(), Action::drinkAnim);
}

TEST_F(PotionTest, WithoutHealingPotionsTheOthersStayUsable) {
    OpenWithPotions(0, 0.5);
    EXPECT_FALSE(holder().healPotion->activeSelf());
    EXPECT_TRUE(holder().powerPotion->activeSelf());
    EXPECT_TRUE(holder().berserkPotion->activeSelf());
    EXPECT_FALSE(bar().healPotImage->enabled());
    EXPECT_FALSE(bar().healPotLabel->gameObject().activeInHierarchy());
    // Asking with an empty stock must neither heal nor push the stored count to -1.
    hero()->OnPotionClick(Kind::heal);
    EXPECT_EQ(prefs::kPlayerPots.Get(), 0);
    EXPECT_NEAR(hero()->GetRelativeHealth(), 0.5, 0.001);
}

TEST_F(PotionTest, BerserkLastsTenSeconds) {
    OpenWithPotions(0, 1.0);
    SlideOnto(Kind::berserk);
    Lift();
    EXPECT_TRUE(hero()->isBeserk);
    EXPECT_TRUE(hero()->HasSomePotUsed());
    // The end is bracketed: berserk still holds 0.2 seconds before kBerserkSeconds and is over 0.1
    // seconds after it. The first margin also leaves room for the frames that Lift has already
    // run.
    StepFor(PlayerCombat::kBerserkSeconds - 0.2);
    EXPECT_TRUE(hero()->isBeserk);
    StepFor(0.3);
    EXPECT_FALSE(hero()->isBeserk);
}

TEST_F(PotionTest, WithNothingLearnedNeitherBarNorHolderShows) {
    prefs::kPlayerPots.Set(3);
    OpenDuel();
    // Three potions in stock are not enough: with the healPot phase unlearned and no talents
    // skilled, none of the three kinds is available and both views hide.
    LearnAllBut(Phase::healPot);
    SkillOnly(std::set<std::string>{});
    hero()->InitPotions();
    EXPECT_FALSE(bar().gameObject().activeSelf());
    EXPECT_FALSE(holder().gameObject().activeSelf());
}

// A hero who falls with the holder open must not drink as the finger is lifted in that frame: the potion
// would be lost.
TEST_F(PotionTest, ADeadHeroDrinksNothing) {
    OpenWithPotions(2, 0.3);
    SlideOnto(Kind::heal);
    ASSERT_TRUE(holder().IsEnabled());
    hero()->DrainHealth(hero()->healthpoints);
    Lift();
    EXPECT_TRUE(hero()->IsDead());
    EXPECT_EQ(prefs::kPlayerPots.Get(), 2);
    EXPECT_EQ(hero()->healthpoints, 0);
}

TEST_F(PotionTest, NoDodgeWhileTheHolderIsOpen) {
    OpenWithPotions(2, 0.3);
    SlideOnto(Kind::berserk);
    // Along the holder to its far end: a swipe to the left that stays on the potions.
    SlideTo(testing_support::TouchPoint(Target(Kind::power)).point());
    EXPECT_TRUE(holder().IsEnabled());
    EXPECT_EQ(holder().Hover, Kind::power);
    EXPECT_NE(hero()->GetActionState(), Action::dodgeAnim);
    Lift();
    // The finger came from the berserk potion, so this shows that the release drinks the potion
    // hovered last.
    EXPECT_TRUE(hero()->usedPowerPot);
}

// On the desktop Space rests the block finger at a quarter of the width, halfway up; blocking there must not
// open the holder, or letting go of Space would drink.
TEST_F(PotionTest, TheBlockFingerOfSpaceRestsBesideThePotions) {
    OpenWithPotions(2, 0.3);
    block_.Down(testing_support::ScreenFraction(0.25f, 0.5f));
    block_.Rest(3);
    EXPECT_TRUE(hero()->IsBlocking());
    EXPECT_EQ(holder().Hover, Kind::nothing);
    Lift();
    EXPECT_EQ(prefs::kPlayerPots.Get(), 2);
}

TEST_F(PotionTest, TheAttackFingerDoesNotChoosePotions) {
    OpenWithPotions(2, 0.3);
    block_.Down(BlockSide());
    block_.Rest(2);
    // The block finger stays down meanwhile, so the holder could open if it listened to any touch.
    testing_support::Finger other(2);
    other.Down(AttackSide());
    other.MoveTo(testing_support::TouchPoint(Target(Kind::heal)).point());
    other.Rest(2);
    EXPECT_EQ(holder().Hover, Kind::nothing);
    EXPECT_FALSE(holder().IsEnabled());
    other.Up();
    Lift();
    EXPECT_EQ(prefs::kPlayerPots.Get(), 2);
}

}  // namespace
}  // namespace emberlore
