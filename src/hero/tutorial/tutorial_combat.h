#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "shared/tutorial_combat_phase.h"

namespace engine {
class GameObject;
namespace ui {
class CurvedText;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

class EnemyCombat;
class PlayerCombat;
class ThumbController;
class TutorialActionLabel;

// The lesson view over the combat view: it names the move, lets the thumb show it, then hands the hero over
// to the player until he has done it three times. The enemy stands harmless meanwhile and does what the
// lesson asks of it; the power and the potions a lesson needs are filled up again and again.
class TutorialCombat final : public engine::Component {
public:
    enum class EnemyState { idle = 0, block = 1, attacking = 2, unblockable = 3, lightAttacking = 4 };

    // The moves every hero learns in the combat tutorial, in the order lists show them.
    static constexpr std::array basicSkills{
        TutorialCombatPhase::light,   TutorialCombatPhase::chain, TutorialCombatPhase::hard,
        TutorialCombatPhase::block,   TutorialCombatPhase::dodge, TutorialCombatPhase::finisher,
        TutorialCombatPhase::healPot,
    };
    static constexpr int movesToContinue = 3;
    static constexpr double kRefillSeconds = 1.5;
    static constexpr double kRefilledLifePercent = 70.0;
    static constexpr float kGainedPower = 100000.0f;  // more than any bar holds: filled to the top
    static constexpr std::string_view kTemplate = "Prefabs/TutorialCombat";
    static constexpr std::string_view kGainEnergy = "GainEnergy";
    static constexpr std::string_view kResetPotTraining = "ResetPotTraining";
    static constexpr std::string_view kStartAnimation = "StartAnimation";

    // The healing potions of the tutorial and of practice; the player's own stock is never touched there.
    static int& tutorialHealpots();

    void SetUp(PlayerCombat* player, EnemyCombat* enemy, engine::ui::CurvedText* header, bool isTraining,
               TutorialCombatPhase phase, std::function<void()> nextCallback);
    // Also the replay button's.
    void StartPhase();
    void StartAnimation();
    void TogglePlayerTurn(bool isPlayerTurn, bool isAllowInteraction);
    // The next button's.
    void Next();
    // Drops every refill, demonstration and hand-over still to come, so that none reaches the fight that
    // follows the lesson.
    void CancelPending();

    engine::WeakRef<PlayerCombat> player;
    engine::WeakRef<EnemyCombat> enemy;
    engine::WeakRef<ThumbController> thumbController;
    engine::WeakRef<engine::ui::Text> infoText;
    engine::WeakRef<TutorialActionLabel> actionLabel;
    engine::WeakRef<engine::GameObject> nextButton;
    engine::WeakRef<engine::ui::Text> nextButtonLabel;
    engine::WeakRef<engine::GameObject> replayButton;
    engine::WeakRef<engine::GameObject> descriptionBox;
    engine::WeakRef<engine::ui::CurvedText> headerText;
    double waitBeforeAnim = 0.5;
    EnemyState CurrentEnemyState = EnemyState::idle;
    TutorialCombatPhase CurrentPhase = TutorialCombatPhase::idle;
    std::function<void()> nextCallback;
    bool IsTraining = false;
    bool Reset = false;  // a refill is pending
    int moveCounter = 0;

private:
    void Awake() override;
    void Update() override;
    void ControlEnemy();
    void Refill();
    void OnMoveSuccess(TutorialCombatPhase phase);
};

}  // namespace emberlore
