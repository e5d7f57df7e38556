// What a map cell does with quests: the ones it offers, the ones that wait for a visit, and its marker.
#include "world/hexagon_game.h"

#include <algorithm>

#include "world/hexagon_markers.h"
#include "world/level_generator.h"
#include "world/player_controller.h"
#include "world/quest_controller.h"

namespace emberlore {

namespace {

// Null quests and repeats are dropped, so one erase in CheckForQuest is enough to take a quest off
// the list.
void AddOnce(std::vector<QuestPtr>& list, const QuestPtr& quest) {
    if (quest && std::ranges::find(list, quest) == list.end()) list.push_back(quest);
}

bool HeroStandsOn(const HexagonGame& cell) {
    PlayerController* player = PlayerController::Instance();
    return player && player->GetUnderlyingHexTile() == &cell;
}

}  // namespace

// Picks the one quest that the marker stands for. Quests waiting for a visit come before quests on
// offer, and within each list the earliest entry that qualifies wins; null means that the cell has
// nothing to show.
QuestPtr HexagonGame::DisplayedQuest() const {
    for (const QuestPtr& quest : targetQuests) {
        const auto* step = quest->CurrentActivity<LocationActivity>();
        // The quest may have gone on to a step of other cells since it was marked here.
        const int here = hexagon_->index;
        const bool waitsHere =
            step && std::ranges::find(step->tiles, here) != step->tiles.end() && !step->IsVisited(here);
        // A step with an enemy is passed over here, as a mere visit does not settle it;
        // CheckForEnemyQuest reports those.
        if (!quest->finished && waitsHere && !step->HasEnemy()) return quest;
    }
    QuestController* controller = QuestController::Get();
    // Static, so that the reference below has something lasting to bind to when there is no
    // controller.
    static const std::vector<QuestPtr> kNoneTaken;
    const std::vector<QuestPtr>& taken = controller ? controller->questList : kNoneTaken;
    for (const QuestPtr& quest : quests) {
        if (quest->ArePrequestsFinished(taken) && !(controller && controller->IsAlreadyTaken(*quest)))
            return quest;
    }
    return nullptr;
}

void HexagonGame::AddQuest(const QuestPtr& quest) {
    AddOnce(quests, quest);
    AddQuestMarker();
}

void HexagonGame::AddTargetQuest(const QuestPtr& quest) {
    AddOnce(targetQuests, quest);
    AddQuestMarker();
}

// Settles the displayed quest when the cell is visited: a waiting one is reported as reached, an
// offered one is taken. The result is that of CheckDialog, or false if there was no quest or no
// controller.
bool HexagonGame::CheckForQuest() {
    // Held by value, so the quest stays usable after it has been erased from its list.
    const QuestPtr quest = DisplayedQuest();
    QuestController* controller = QuestController::Get();
    if (!quest || !controller) return false;
    if (std::ranges::find(targetQuests, quest) != targetQuests.end()) {
        controller->CheckLocation(*quest, hexagon_->index);
        std::erase(targetQuests, quest);
    } else {
        controller->AddQuest(quest, hexagon_->enemyLevelBasis);
        std::erase(quests, quest);
    }
    // The sound comes first because AfterQuestCheck may remove the marker that plays it.
    if (HexagonQuest* marker = questMarker_.get()) marker->PlayQuestSound();
    AfterQuestCheck(true);
    return controller->CheckDialog();
}

// The generator runs first, so the marker is chosen from the state it leaves behind. If another
// quest is next, the same pin is reused, and it is lifted while the hero stands under it.
void HexagonGame::AfterQuestCheck(bool heroStandsHere) {
    if (LevelGenerator* generator = LevelGenerator::Instance()) {
        generator->CheckActions(nullptr);
        generator->MarkQuests();
    }
    if (DisplayedQuest()) {
        AddQuestMarker();
        if (heroStandsHere) LiftQuestmarker();
    } else {
        RemoveQuestMarker();
    }
}

void HexagonGame::CheckForEnemyQuest() {
    if (QuestController* controller = QuestController::Get())
        controller->CheckEnemyLocation(QuestEnemy ? &*QuestEnemy : nullptr, hexagon_->index);
    // Cleared only after the controller has read it, and before the marker is chosen anew.
    QuestEnemy.reset();
    AfterQuestCheck(HeroStandsOn(*this));
}

}  // namespace emberlore
