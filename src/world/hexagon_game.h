#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/pointer.h"
#include "shared/enemy.h"
#include "world/hexagon.h"
#include "world/level_progress.h"
#include "world/map_habits.h"
#include "world/quests/quest.h"

namespace engine {
class SpriteRenderer;
}

namespace emberlore {

class AggressiveArrows;
class HexagonEnemy;
class HexagonMerchant;
class HexagonQuest;
class HexagonTask;
class HexagonWaymarker;

// One cell of the map in the scene: what a tap on it does, what the hero's arrival on it starts, the reveal
// around it and the fights of its enemy.
class HexagonGame : public engine::Component, public engine::ui::PressHandler {
public:
    static constexpr char kTemplate[] = "Prefabs/Hexagon";
    static void Build(engine::GameObject& root);

    // Raised first on every tap of a cell, whether the hero goes or not.
    static engine::Signal<HexagonGame&>& MouseClickEvent();
    // The hero's average item level, which the enemies' tokens and fight sounds compare with; -1 unknown.
    static int& averageItemLevel();
    // True when the level changed.
    static bool ChangeAverageItemLevel(int newItemLevel);

    // status may be null: the cell then keeps progress of its own that is not stored.
    void Instantiate(Hexagon& cell, HexagonSave* status);

    Hexagon& hexagon() const { return *hexagon_; }
    HexagonSave& hexagonSave() const { return *hexagonSave_; }

    // --- what the cell holds ---
    std::optional<Enemy> QuestEnemy;   // put here by a quest's location step
    std::optional<Enemy> NormalEnemy;  // from the area's enemy list
    // In task mode, the habit whose completions open this field cell's lock; none outside task mode.
    MapHabitPtr task;
    // The quest enemy, else the normal one while it is not defeated.
    const Enemy* GetEnemy() const;
    bool HasEnemy() const;
    bool HasBlockade() const;
    bool IsImpassable() const { return hexagon_->type == CellType::impassable; }
    // Whether the hero may enter it; an enemy does not stand in the way when allowed.
    bool IsAccessible(bool allowEnemy) const;
    // The same with its habit lock taken as open: the hero put on a cell on load opens its lock.
    bool IsAccessibleToPlace(bool allowEnemy) const;
    bool IsDark() const;
    bool HasTask() const;
    bool IsInTaskAnimation() const;
    bool isDisabled() const { return isDisabled_; }
    int RenderIndex() const { return renderIndex_; }
    engine::Vec2 Position() const;

    int TempExp = 0;  // of the enemy last defeated here

    // --- quests ---
    std::vector<QuestPtr> quests;        // offered here, each once
    std::vector<QuestPtr> targetQuests;  // taken quests whose location step points here, each once
    // The target quest waiting for a visit without a fight, else the first offered quest that may be taken
    // now; null when there is neither.
    QuestPtr DisplayedQuest() const;
    void AddQuest(const QuestPtr& quest);
    void AddTargetQuest(const QuestPtr& quest);

    // --- the hero ---
    // Finds the way from the hero to this cell and walks it.
    void MoveTo();
    // Returns whether something started.
    bool Arrived(bool isStart);
    void UnlockNeighbours();
    bool FightNeighbours(const HexagonGame* targetedTile);
    void CheckForTask();
    bool CheckForQuest();
    void BeginFight(bool isForced);
    void OpenCombatScene();
    void OpenFightOrFlight();
    void ClearCombatMarker();
    void TransitionToOtherLevel();
    // A quest enemy here was defeated.
    void CheckForEnemyQuest();
    // Opens the cell's habit lock for good.
    void RemoveTask();
    // The cell's side of a won fight: the defeat shows, and for a second the cell takes no taps.
    void FreeHexagon();

    // --- display ---
    // Draws the cell from its state: dark, or its habit lock, or its enemy or blockade, or its place.
    void SetHexagonText();
    void SetRenderOrder();
    void SetColor();
    void SetDirection(float xDiff);
    // After the hero's gear changed, the enemy's token compares anew.
    void ChangeEnemyToken();
    void ResetEnemy();
    void SetEnemyFigureShown(bool shown);
    void SetAggressiveArrows();
    void SetNeighbourArrows();

    // The marker of the displayed quest, with its name; golden for the main story.
    void AddQuestMarker();
    // A marker without a quest, for the narrator's lessons.
    void AddFakeQuestMarker();
    void RemoveQuestMarker();
    // The quest marker rises while the hero stands on its cell and fades while he walks over it.
    void LiftQuestmarker();
    void FadeQuestmarker();
    void FadeInQuestmarker();
    // Opens the habit lock with its animation.
    void FadeTask();

    HexagonEnemy* enemyFigure() const { return enemyFigure_.get(); }
    HexagonQuest* questMarker() const { return questMarker_.get(); }
    HexagonTask* taskMarker() const { return taskMarker_.get(); }
    HexagonMerchant* merchant() const { return merchant_.get(); }
    HexagonWaymarker* waymarker() const { return waymarker_.get(); }
    AggressiveArrows* arrows() const { return arrows_.get(); }
    engine::GameObject* blockade() const { return blockade_.get(); }
    // The merchant's marker is hidden while the map overview is open.
    void ToggleMerchantMarkerVisibility(bool value);
    // The fast-travel marker of a city or signpost cell, made when first shown.
    void ToggleFastTravel(bool value, bool isCheckpoint);
    engine::GameObject* combatMarker() const { return combatMarker_.get(); }

private:
    void Awake() override;
    void FindParts();
    void OnPointerDown(const engine::ui::PointerEvent& event) override;

    // How much stronger than the hero its enemy is, 0 to 4.
    int TokenIndex(const Enemy& enemy) const;
    void AddEnemy(const Enemy& enemy);
    void RemoveEnemy();
    void ShowBlockade(bool shown);
    void ShowMerchant();
    void ShowWaymarker();
    void HideArrows();
    HexagonQuest& MakeQuestMarker();
    // After a quest check here: kills and location steps are applied, and the marker follows what is left.
    void AfterQuestCheck(bool heroStandsHere);

    Hexagon* hexagon_ = nullptr;
    HexagonSave* hexagonSave_ = nullptr;
    HexagonSave ownSave_;
    int renderIndex_ = 0;
    bool isDisabled_ = false;

    float questMarkerOffset_ = 0.0f;

    engine::WeakRef<engine::SpriteRenderer> tile_;
    engine::WeakRef<HexagonEnemy> enemyFigure_;
    engine::WeakRef<engine::GameObject> blockade_;
    engine::WeakRef<HexagonQuest> questMarker_;
    engine::WeakRef<HexagonTask> taskMarker_;
    engine::WeakRef<HexagonMerchant> merchant_;
    engine::WeakRef<HexagonWaymarker> waymarker_;
    engine::WeakRef<AggressiveArrows> arrows_;
    engine::WeakRef<engine::GameObject> combatMarker_;
    engine::WeakRef<engine::GameObject> fastTravel_;
};

}  // namespace emberlore
