#include "world/tutorial/tutorial_enemy_phases.h"

#include "frame/localization/game_texts.h"
#include "world/hexagon_game.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

bool TutorialEnemyPhases::IsOpen() {
    return !TutorialProgress::IsFinished(TutorialType::enemy) &&
           TutorialProgress::IsFinished(TutorialType::inventory);
}

HexagonGame* TutorialEnemyPhases::FindTarget() {
    return FindNeighbourTile(NeighbourPosition::uR, [](const HexagonGame& cell) {
        return cell.HasEnemy() && cell.IsAccessible(true);
    });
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
    WalkTo(cell);
    // The narrator closes now, before the hero arrives, so the arrival may start the fight.
    if (TriggerNext) TriggerNext();
}

}  // namespace emberlore
