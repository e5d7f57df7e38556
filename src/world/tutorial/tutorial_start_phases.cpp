#include "world/tutorial/tutorial_start_phases.h"

#include "frame/localization/game_texts.h"
#include "world/hexagon_game.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

bool TutorialStartPhases::IsOpen() {
    return !TutorialProgress::IsFinished(TutorialType::start);
}

HexagonGame* TutorialStartPhases::FindTarget() {
    // Not every cell has an open way up-left: the hero's first open neighbour serves as well.
    return FindNeighbourTile(NeighbourPosition::uL,
                             [](const HexagonGame& cell) { return cell.IsAccessible(false); });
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
    WalkTo(cell);
    if (TriggerNext) TriggerNext();
}

}  // namespace emberlore
