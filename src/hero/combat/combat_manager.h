#pragma once

#include <array>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "frame/views/scene_behavior.h"
#include "hero/combat/combat_scene_link.h"
#include "shared/enemy.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class CurvedText;
class Image;
}  // namespace ui
}  // namespace engine

namespace emberlore {

class CharController;
class CombatInstructionPanel;
class CombatTutorialManager;
class Counter;
class EnemyCombat;
class HealthController;
class PlayerCombat;
class PotionBar;
class PotionHolder;

// The combat view: each showing builds one duel of the hero against the enemy of the combat cell, on a
// stage fitted to the screen, and ends it 3 s after the first death with the loot and the way back to the
// map.
class CombatManager final : public SceneBehavior, public CombatSceneLink {
public:
    // Where the fighters stand in the stage, before the screen's scaling.
    static constexpr engine::Vec2 kPlayerPosition{-16.0f, -7.0f};
    static constexpr engine::Vec2 kEnemyPosition{16.0f, -7.0f};
    // The potion holder, in the combat camera's units: above the place where the block finger rests at the
    // lower left, so that the finger reaches it by sliding up and never by a swipe to the left.
    static constexpr engine::Vec2 kPotionHolderPosition{-5.4f, 0.7f};
    static constexpr float kPotionSpacing = 0.95f;
    // A figure is 22 units tall; under the stage it stands about 4.5 units of the combat camera.
    static constexpr float kStageScale = 4.5f / 22.0f;
    static constexpr float kCameraSize = 5.0f;
    static constexpr double kDyingSeconds = 3.0;
    static constexpr double kFightHeaderSeconds = 1.5;
    static constexpr double kTooFastSeconds = 7.5;
    static constexpr int kTooFastWarnings = 2;  // more too-fast taps than this show the warning

    // The view's template, "Scenes/Combat".
    static void Build(engine::GameObject& root);

    void Init();
    void ShowFightHeader();
    void ShowCounter();
    void SetupPlayer();
    void SetupEnemy();
    void ScaleCombatGameobjectsToScreenSize();
    void CharacterDied() override;
    void BeforeCombatLeave();
    bool DisplayFameChestUnlocked();
    void HitTooFast();
    void SetTooFastWarningY(bool isTutorial);

    // The parent of the reward panels.
    engine::GameObject* RewardCanvas() const { return canvas.get(); }
    // The record of the enemy being fought.
    const Enemy& EnemyRecord() const { return enemyRecord_; }

    engine::WeakRef<CharController> charController;

    engine::WeakRef<engine::GameObject> stage;
    engine::WeakRef<engine::GameObject> canvas;
    engine::WeakRef<PlayerCombat> playerCombat;
    engine::WeakRef<engine::ui::Image> playerLifebar;
    std::array<engine::WeakRef<engine::ui::Image>, 3> playerEnergyBar;
    engine::WeakRef<engine::Animator> playerStatusAnimator;
    engine::WeakRef<engine::ui::Image> playerPotraitImage;
    engine::WeakRef<engine::GameObject> playerParrySign;
    engine::WeakRef<engine::GameObject> playerRageSign;
    engine::WeakRef<engine::GameObject> playerBleedingSign;
    engine::WeakRef<PotionBar> playerPotionBar;
    engine::WeakRef<PotionHolder> playerPotionHolder;
    engine::WeakRef<engine::GameObject> playerTooFastLabel;
    engine::WeakRef<Counter> playerCounter;

    engine::WeakRef<EnemyCombat> enemyCombat;
    engine::WeakRef<engine::ui::Image> enemyLifebar;
    engine::WeakRef<engine::ui::Image> enemyPotraitImage;
    engine::WeakRef<engine::ui::CurvedText> enemyLabel;
    engine::WeakRef<engine::GameObject> enemyParrySign;
    engine::WeakRef<engine::GameObject> enemyRageSign;
    engine::WeakRef<engine::GameObject> enemyBleedingSign;

    engine::WeakRef<engine::GameObject> fightStart;
    engine::WeakRef<engine::GameObject> instructionOpenButton;
    engine::WeakRef<CombatInstructionPanel> instructionPanel;
    engine::WeakRef<CombatTutorialManager> combatTutorialManager;

    bool hasDyingStarted = false;
    engine::WeakRef<engine::GameObject> tooFastWarning;
    int tooFastCounter = 0;
    float tooFastWarningTutorialY = -26.0f;
    float tooFastWarningNormalY = 140.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::GameObject* MakeFighterFigure(std::string_view figureTemplate, std::string_view controller,
                                          engine::Vec2 position, bool mirrored);
    // What both fighters get from the view: itself, the tutorial, their bar, portrait and effect lights.
    void WireFighter(HealthController& fighter, engine::ui::Image* lifebar, engine::ui::Image* portrait,
                     engine::GameObject* parrySign, engine::GameObject* rageSign,
                     engine::GameObject* bleedingSign);

    Enemy enemyRecord_;
};

}  // namespace emberlore
