#pragma once

#include <deque>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "frame/startup/setup.h"

namespace engine {
class SpriteRenderer;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

class CameraController;
class HexagonGame;
class LevelGenerator;
class PlayerAvatar;

// The hero on the map: he walks a way cell by cell, keeps his position in the preferences, is put back on a
// valid cell when the map loads, and shows his life, potions, gold and level.
class PlayerController final : public engine::Component, public PlayerLife {
public:
    static constexpr float kDefaultSpeed = 6.0f;  // world units a second

    // That of the running level scene, or null.
    static PlayerController* Instance();
    // While set, a walk under way cannot be redirected; every stop clears it.
    static bool& MovementFixed();

    // Starts a walk along a way whose first cell is where it starts, or redirects the walk under way.
    void Move(std::vector<HexagonGame*> newTileWay);
    // Puts the hero on a cell at once, without arrival.
    void MoveToPosition(HexagonGame& targetTile);
    void StopMoving(bool canceled);

    void SetInitialPosition();
    void SetPlayerToPosition();
    void SetPlayerToCheckpoint();
    // Stores the position of the cell reached; a city is the place to come back to.
    static void SavePosition(const HexagonGame& currentHex);

    bool Moving() const { return moving_; }
    // Within the frame's step of the walk, which must run to its end before the map is refreshed.
    bool InWalkStep() const { return inWalkStep_; }
    HexagonGame* GetTargetTile() const;
    HexagonGame* GetUnderlyingHexTile();
    void SetUnderlyingHexTile(HexagonGame* tile);
    void HandlingOfQuestmarkers();
    void InitializeAvatar(int renderIndex);
    int GetRenderOrder() const;
    void SetRenderOrder(int renderIndex);

    void SetGoldLabel();
    void DisplayLife();
    void DisplayPots();
    void SetLevelStatus();
    void ShowExpLabel();
    void SetPlayerLife(float newLifeTotal) override;
    void DrinkPot();
    // The cells still to walk after the target.
    const std::deque<HexagonGame*>& tileWay() const { return tileWay_; }

    // Set in the scene.
    engine::WeakRef<LevelGenerator> levelGenerator;
    engine::AudioClipPtr playerArriveSound;
    engine::WeakRef<CameraController> cameraObj;
    engine::WeakRef<engine::ui::Image> lifeBar;
    engine::WeakRef<engine::ui::Image> experienceBar;
    engine::WeakRef<engine::ui::Text> levelLabel;
    engine::WeakRef<engine::ui::Text> potLabel;
    engine::WeakRef<engine::ui::Text> goldLabel;
    engine::WeakRef<engine::ui::Button> potButton;
    engine::WeakRef<engine::ui::Button> restButton;
    engine::WeakRef<engine::GameObject> restPanelRef;
    engine::WeakRef<PlayerAvatar> playerAvatar;

    float speed = kDefaultSpeed;
    engine::WeakRef<HexagonGame> target;
    engine::WeakRef<HexagonGame> current;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Walk();
    void SetTarget(HexagonGame* newTarget);
    void PlaceAt(engine::Vec2 position);
    engine::Vec2 Position() const;

    bool moving_ = false;
    bool inWalkStep_ = false;
    std::deque<HexagonGame*> tileWay_;
    engine::WeakRef<HexagonGame> underlying_;
    engine::Connection expGain_;
};

}  // namespace emberlore
