#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "frame/files/controller.h"
#include "shared/enemy.h"
#include "world/quests/quest.h"

namespace emberlore {

class HexagonGame;

// On the game controller: the quests the hero took in the current area, and the area's enemies. It feeds
// the steps their progress, brings back what a defeat step still needs, opens the view of the step that is
// due and saves the area's quest save after every change.
class QuestController final : public Controller {
public:
    using CellsByEnemyId = std::function<const std::vector<HexagonGame*>&(int enemyId)>;

    // That of the running level scene, or null.
    static QuestController* Get();

    std::vector<QuestPtr> questList;  // in the order taken; the quest save
    std::vector<Enemy> enemyList;

    // The quest the quest log selects when it opens next; reading it forgets it.
    QuestPtr cachedQuest() { return std::exchange(cachedQuest_, nullptr); }
    void SetCachedQuest(QuestPtr quest) { cachedQuest_ = std::move(quest); }

    // For the area in "actualLevel" now.
    void LoadEnemies();
    void LoadQuests();
    void SaveQuests();

    // The hero reached the cell that offers it; the cell's enemy level becomes the quest's level.
    void AddQuest(const QuestPtr& quest, int hexagonLevel);
    // A taken quest of an older version than the one offered is dropped, so that it can be taken anew.
    bool IsAlreadyTaken(const Quest& quest);
    void CheckLocation(Quest& quest, int hexagonIndex);
    // Every waiting quest whose location step names that enemy goes on.
    void CheckEnemyLocation(const Enemy* enemy, int hexagonIndex);
    // Defeat steps take the area's kill counts; one that could no longer be finished gets a target back.
    void CheckAction(const engine::OrderedMap<std::string, int>& defeatedEnemies,
                     const CellsByEnemyId& hexByEnemyId, HexagonGame* combatHexagon);
    static void BringBackActionTargets(const std::vector<HexagonGame*>& targets,
                                       const HexagonGame* combatHexagon);
    // True when a due step opened its view or handed out its reward.
    bool CheckDialog();
    void CheckReward(Quest& quest);
    void UpdateQuest(Quest& quest);
    void DeactivateActivities(Quest& quest, int start, int end);
    void AddLocationStageToQuest(Quest& quest);

private:
    void Awake() override;

    QuestPtr cachedQuest_;
};

}  // namespace emberlore
