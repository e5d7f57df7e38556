#include "world/tutorial/tutorial_start_phases.h"

#include "frame/localization/game_texts.h"
#include "world/hexagon_game.h"
#include "world/player_controller.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

bool TutorialStartPhases::IsOpen() {
    return !TutorialProgress::IsFinished(TutorialType::start);
}

HexagonGame* TutorialStartPhases::FindTarget() {
    HexagonGame* upperLeft = GetNeighbourTile(NeighbourPosition::uL);
    if (upperLeft && upperLeft->IsAccessible(false)) return upperLeft;
    // Not every cell has an open way up-left: the hero's first open neighbour serves as well.
    PlayerController* player = PlayerController::Instance();
    HexagonGame* under = player ? player->GetUnderlyingHexTile() : nullptr;
    if (!under) return nullptr;
    for (const NeighbourLinks::Link& link : under->hexagon().neighbourDictionary) {
        HexagonGame* neighbour = GetNeighbourTile(link.position);
        if (neighbour && neighbour->IsAccessible(false)) return neighbour;
    }
    return nullptr;
}

TutorialStartPhases::TutorialStartPhases() {
    namespace texts = GameTexts::TutorialStartPhases;
    AddPhase(texts::WelcomeToMyIdyllicValleyTapTo, HideQuestmarker);
    AddPhase(texts::IHaveAFeelingThatYouRe, EmptyCallback);
    AddPhase(texts::YouSeemABitUnsteadyStillI, EmptyCallback);
    AddPhase(texts::ClickOnTheMarkedFieldThereS, [this] { return WaitForWalk(); });
}

engine::Routine TutorialStartPhases::WaitForWalk() {
    HexagonGame* target = FindTarget();
    // Without a cell to walk to, the last text ends the tutorial on the next tap.
    if (!target) co_return;
    IsHandleNext = true;
    target_ = target;
    target->RemoveQuestMarker();
    target->AddFakeQuestMarker();
    cellClicked_ = HexagonGame::MouseClickEvent().Connect([this](HexagonGame& cell) { OnCellClicked(cell); });
}

void TutorialStartPhases::OnCellClicked(HexagonGame& cell) {
    if (&cell != target_.get()) return;
    cellClicked_.Disconnect();
    cell.MoveTo();
    // The tap's own handling comes next and must not turn him elsewhere; the flag ends with the walk.
    if (const PlayerController* player = PlayerController::Instance(); player && player->Moving())
        PlayerController::MovementFixed() = true;
    if (TriggerNext) TriggerNext();
}

}  // namespace emberlore
