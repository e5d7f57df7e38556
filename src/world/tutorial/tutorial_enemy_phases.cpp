#include "world/tutorial/tutorial_enemy_phases.h"

#include "frame/localization/game_texts.h"
#include "world/hexagon_game.h"
#include "world/player_controller.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

namespace {

bool HasFoe(const HexagonGame* cell) {
    return cell && cell->HasEnemy() && cell->IsAccessible(true);
}

}  // namespace

bool TutorialEnemyPhases::IsOpen() {
    return !TutorialProgress::IsFinished(TutorialType::enemy) && TutorialProgress::IsFinished(TutorialType::inventory);
}

HexagonGame* TutorialEnemyPhases::FindTarget() {
    HexagonGame* upperRight = GetNeighbourTile(NeighbourPosition::uR);
    if (HasFoe(upperRight)) return upperRight;
    PlayerController* player = PlayerController::Instance();
    HexagonGame* under = player ? player->GetUnderlyingHexTile() : nullptr;
    if (!under) return nullptr;
    for (const NeighbourLinks::Link& link : under->hexagon().neighbourDictionary) {
        HexagonGame* neighbour = GetNeighbourTile(link.position);
        if (HasFoe(neighbour)) return neighbour;
    }
    return nullptr;
}

TutorialEnemyPhases::TutorialEnemyPhases() {
    namespace texts = GameTexts::TutorialEnemyPhases;
    AddPhase(texts::NowThatYouHaveThisIncredibleSword, HideQuestmarker);
    AddPhase(texts::ArghWhatSThisACreatureActually, EmptyCallback);
    AddPhase(texts::ClickOnThisPestToFightIt, [this] { return WaitForAttack(); });
}

engine::Routine TutorialEnemyPhases::WaitForAttack() {
    HexagonGame* target = FindTarget();
    // With no enemy beside the hero, the last text ends the tutorial on the next tap.
    if (!target) co_return;
    IsHandleNext = true;
    target_ = target;
    target->AddFakeQuestMarker();
    cellClicked_ = HexagonGame::MouseClickEvent().Connect([this](HexagonGame& cell) { OnCellClicked(cell); });
}

void TutorialEnemyPhases::OnCellClicked(HexagonGame& cell) {
    if (&cell != target_.get()) return;
    cell.RemoveQuestMarker();
    cellClicked_.Disconnect();
    cell.MoveTo();
    // The tap's own handling comes next and must not turn him elsewhere; the flag ends with the walk.
    if (const PlayerController* player = PlayerController::Instance(); player && player->Moving())
        PlayerController::MovementFixed() = true;
    // The narrator closes now, before the hero arrives, so the arrival may start the fight.
    if (TriggerNext) TriggerNext();
}

}  // namespace emberlore
