#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "hero/combat/potions.h"
#include "hero/tutorial/tutorial_combat.h"
#include "shared/tutorial_combat_phase.h"

namespace engine {
class Animator;
}

namespace emberlore {

class EnemyCombat;
class PlayerCombat;

// The thumb that shows a move: its clip (content/Animators/Thumb.json, one state per move, entered by the
// integer "state") moves it as the finger would and calls the events below at the moments of the move; they
// drive the hero, and for some moves the enemy, while both stand disabled and nobody is hurt.
class ThumbController final : public engine::Component {
public:
    static constexpr std::string_view kAnimator = "Animators/Thumb";
    static constexpr std::string_view kState = "state";
    static constexpr std::string_view kStartPlayerTurn = "StartPlayerTurn";
    static constexpr double kPlayerTurnDelay = 0.5;
    static constexpr double kBerserkSeconds = 10.0;
    // Every event a clip of the thumb may call.
    static constexpr std::array<std::string_view, 23> kEvents{
        "StartLightStrike",
        "StartHeavyStrike",
        "StartIdle",
        "StartBlock",
        "StartDodge",
        "StartFinisher",
        "StartLeapedStrike",
        "StartCharge",
        "StartWhirl",
        "StartTreacherous",
        "StartStab",
        "StartPommel",
        "StartSailto",
        "StartMarkHealPot",
        "StartMarkPowerPot",
        "StartMarkBerserkPot",
        "StartHealPot",
        "StartPowerPot",
        "StartBerserkPot",
        "StartEnemyUnblockable",
        "StartEnemyLightAttacking",
        "ClickedAgain",
        "EndAnimation",
    };

    void SetUp(PlayerCombat* player, EnemyCombat* enemy, TutorialCombat* tutorialCombat);
    void StartAnimation(TutorialCombatPhase phase);
    // The player's turn will not come: the lesson is over or shown again.
    void CancelPlayerTurn();

    // The events, by name as the clips call them; false for a name that is none of them.
    bool HandleEvent(std::string_view method);

    engine::WeakRef<PlayerCombat> player;
    engine::WeakRef<EnemyCombat> enemy;
    engine::WeakRef<TutorialCombat> tutorialCombat;
    engine::WeakRef<engine::Animator> anim;

private:
    void OnMessage(std::string_view method, std::string_view argument) override;
    void MarkPotion(PotionHolder::PotionKind potion);
    void DrinkPotion();
    void EnemyToState(TutorialCombat::EnemyState lessonEnemyState);
    void EndAnimation();
};

}  // namespace emberlore
