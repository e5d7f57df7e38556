/*
 * Keeps the quests taken in the current area, moves them forward as the hero reaches cells and
 * defeats enemies, and opens the view that a quest's current step calls for. The list is read from
 * the area's files in Awake and written back through SaveQuests after changes. The Check methods
 * for places and kills report progress to the steps; CheckDialog then looks for a step that is due
 * and opens its view or pays its reward.
 */
#include "world/quest_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/random/random.h"
#include "frame/preference_keys.h"
#include "frame/startup/loading_manager.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/reference_scene.h"
#include "world/hexagon_game.h"
#include "world/level.h"
#include "world/player_controller.h"
#include "world/reward_controller.h"

namespace emberlore {

namespace {

void SwitchTo(ViewIndex view) {
    if (Menu* menu = Utility::GetGameControllerComponent<Menu>()) menu->ChangeScene(view);
}

}  // namespace

QuestController* QuestController::Get() {
    return Utility::GetGameControllerComponent<QuestController>();
}

void QuestController::Awake() {
    LoadEnemies();
    // The enemies are handed to the action steps before the quests that contain such steps are
    // read.
    ActionActivity::enemyList() = enemyList;
    LoadQuests();
}

// --- files ---

void QuestController::LoadEnemies() {
    enemyList = LoadJson(area_paths::Enemies(prefs::kActualLevel.Get()), std::vector<Enemy>());
}

void QuestController::LoadQuests() {
    questList = LoadJson(area_paths::QuestSave(prefs::kActualLevel.Get()), std::vector<QuestPtr>());
    // Entries read as null are dropped here, so the loops over the list can use each quest without
    // a check.
    std::erase(questList, nullptr);
}

void QuestController::SaveQuests() {
    SaveJson(area_paths::QuestSave(prefs::kActualLevel.Get()), questList);
    // The end of the story leaves the level scene only once the finished quest is on its way to the disk.
    bool creditsDue = false;
    // The call stands before the "or", so that every quest's request is taken, even after one has
    // already asked for the credits.
    for (const QuestPtr& quest : questList) creditsDue = quest->TakeCreditsRequest() || creditsDue;
    if (!creditsDue) return;
    if (LoadingManager* loading = Utility::GetGameControllerComponent<LoadingManager>()) {
        loading->LoadScene(SceneIndex::credits, false);
    }
}

// --- taking ---

void QuestController::AddQuest(const QuestPtr& quest, int hexagonLevel) {
    if (!quest || IsAlreadyTaken(*quest) || !quest->ArePrequestsFinished(questList)) return;
    quest->QuestLevel = hexagonLevel;
    questList.push_back(quest);
    SaveQuests();
}

// This can change the list. If version 1 is held and version 2 is offered, the old quest is erased
// and saved away, and the answer is false, so that AddQuest can put in the new one. An equal or
// newer version held gives true. Iterators into questList may not be valid after the call.
bool QuestController::IsAlreadyTaken(const Quest& quest) {
    const auto taken =
        std::ranges::find_if(questList, [&quest](const QuestPtr& each) { return each->id == quest.id; });
    if (taken == questList.end()) return false;
    if ((*taken)->version < quest.version) {
        engine::Log::Info(fmt::format("Quest {} of version {} gives way to its version {}", quest.id,
                                      (*taken)->version, quest.version));
        questList.erase(taken);
        SaveQuests();
        return false;
    }
    return true;
}

// --- progress ---

void QuestController::CheckLocation(Quest& quest, int hexagonIndex) {
    auto* step = quest.CurrentActivity<LocationActivity>();
    if (!step) return;
    quest.AddTileProgression(step, hexagonIndex);
    SaveQuests();
}

void QuestController::CheckEnemyLocation(const Enemy* enemy, int hexagonIndex) {
    if (!enemy) return;
    const std::string beaten = enemy->AggregatedId();
    // The waiting steps are gathered before any of them moves on. One kill thus counts once for a
    // quest, even if its next step waits for the same enemy.
    std::vector<std::pair<QuestPtr, LocationActivity*>> waiting;
    for (const QuestPtr& quest : questList) {
        if (quest->finished) continue;
        auto* step = quest->CurrentActivity<LocationActivity>();
        if (step && step->HasEnemy() && step->enemy.AggregatedId() == beaten)
            waiting.emplace_back(quest, step);
    }
    for (const auto& [quest, step] : waiting) {
        quest->AddTileProgression(step, hexagonIndex);
        SaveQuests();
    }
}

void QuestController::CheckAction(const engine::OrderedMap<std::string, int>& defeatedEnemies,
                                  const CellsByEnemyId& hexByEnemyId, HexagonGame* combatHexagon) {
    // The loop runs over a copy, so a change to questList during progress does not disturb it.
    const std::vector<QuestPtr> quests = questList;
    for (const QuestPtr& quest : quests) {
        while (!quest->finished) {
            auto* step = quest->CurrentActivity<ActionActivity>();
            if (!step) break;
            const int* counter = defeatedEnemies.Find(std::to_string(step->enemyId));
            const int defeated = counter ? *counter : 0;
            // As long as progress is reported, the quest's next step is tried with the same
            // counters. An enemy without a counter has 0 kills.
            if (quest->AddProgression(step, defeated)) continue;

            // Respawning alone might never bring back enough of a rare enemy for the step to be finished.
            const std::vector<HexagonGame*>& targets = hexByEnemyId(step->enemyId);
            const auto alive = static_cast<int>(std::ranges::count_if(
                targets, [](const HexagonGame* cell) { return !cell->hexagonSave().enemyFinished; }));
            // With 3 kills left and 1 enemy alive, one is brought back; with 2 alive, or with 1
            // alive and 1 kill left, none is.
            if (alive <= 1 && alive < step->Left()) BringBackActionTargets(targets, combatHexagon);
            break;
        }
    }
    SaveQuests();
}

void QuestController::BringBackActionTargets(const std::vector<HexagonGame*>& targets,
                                             const HexagonGame* combatHexagon) {
    if (targets.empty()) return;
    PlayerController* player = PlayerController::Instance();
    const HexagonGame* underHero = player ? player->GetUnderlyingHexTile() : nullptr;
    std::vector<HexagonGame*> candidates;
    for (HexagonGame* cell : targets) {
        // The cell of the fight and the one under the hero are passed over, so that an enemy does
        // not reappear where he is. If nothing else is left, any target may be drawn, these
        // included.
        if (!cell->HasEnemy() && cell != combatHexagon && cell != underHero) candidates.push_back(cell);
    }
    const std::vector<HexagonGame*>& pool = candidates.empty() ? targets : candidates;
    pool[static_cast<size_t>(engine::Random::Shared().Next(static_cast<int>(pool.size())))]->ResetEnemy();
}

// --- what is due ---

bool QuestController::CheckDialog() {
    // A quest that finishes renews the map's markers, which may look at the list.
    const std::vector<QuestPtr> quests = questList;
    for (const QuestPtr& quest : quests) {
        if (quest->finished) continue;
        // Steps that were read as none are passed at once, wherever they come up.
        bool passed = false;
        // A temporary activity holds the quest at its place, so empty steps are not passed while
        // there is one.
        while (!quest->finished && !quest->temporaryActivity && IsEmptyStep(*quest->GetCurrentActivity())) {
            quest->AddStage();
            passed = true;
        }
        if (passed) SaveQuests();
        if (quest->finished) continue;

        // The first quest with a due step ends the search with true, and later quests wait for the
        // next call. An ending opens no view here, so the search goes on after it.
        const ActivityPtr step = quest->GetCurrentActivity();
        if (step->isType(ACTIVITY_TYPES::TEXT)) {
            SwitchTo(ViewIndex::dialog);
            return true;
        }
        if (step->isType(ACTIVITY_TYPES::REWARD)) {
            CheckReward(*quest);
            return true;
        }
        if (step->isType(ACTIVITY_TYPES::DECISION)) {
            SwitchTo(ViewIndex::decision);
            return true;
        }
        if (step->isType(ACTIVITY_TYPES::MONEY)) {
            SwitchTo(ViewIndex::money);
            return true;
        }
        if (step->isType(ACTIVITY_TYPES::ENDING)) {
            quest->Ending();
            SaveQuests();
        }
    }
    return false;
}

void QuestController::CheckReward(Quest& quest) {
    const ReferenceScene* references = ReferenceScene::Instance();
    engine::GameObject* canvas = references ? references->menuCanvas.get() : nullptr;
    // Rewards that follow one another are paid in one call. The stage moves on in each pass, even
    // when no panel opens, so the loop comes to an end.
    while (!quest.finished) {
        const auto* step = quest.CurrentActivity<RewardActivity>();
        if (!step) break;
        // Taken as it is before the quest moves on, with its rarity read already, so that nothing in the step
        // can stop the reward once the stage has advanced.
        RewardActivity reward = *step;
        if (reward.kind != "money") reward.rarity = std::to_string(reward.Rarity());
        quest.AddStage();
        RewardController* panel = RewardController::OpenRewardPanel(canvas, true);
        if (!panel) {
            engine::Log::Error(fmt::format("Quest {} has a reward but no panel could open for it", quest.id));
            continue;
        }
        // The loot is asked for two levels above the quest's own: a quest taken on a cell of level
        // 5 passes 7.
        panel->RewardLoot(reward, quest.QuestLevel + 2);
    }
    SaveQuests();
}

// Like the two methods below, it changes the quest and then writes the whole list, so the new
// state is stored at once.
void QuestController::UpdateQuest(Quest& quest) {
    quest.AddStage();
    SaveQuests();
}

void QuestController::DeactivateActivities(Quest& quest, int start, int end) {
    quest.DeactivateStages(start, end);
    SaveQuests();
}

void QuestController::AddLocationStageToQuest(Quest& quest) {
    quest.AddLocationActivity();
    SaveQuests();
}

}  // namespace emberlore
