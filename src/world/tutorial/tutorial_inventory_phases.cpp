#include "world/tutorial/tutorial_inventory_phases.h"

#include "frame/localization/game_texts.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"
#include "world/tutorial/tutorial_hooks.h"
#include "world/tutorial/tutorial_inventory_view.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

namespace {

// The inventory view while it is there; the player may have left it, or it may never have opened.
TutorialInventoryView* InventoryView() {
    engine::GameObject* view = Utility::FindRecursive(ViewTemplatePath(ViewIndex::inventory));
    return view ? view->GetComponent<TutorialInventoryView>() : nullptr;
}

}  // namespace

bool TutorialInventoryPhases::IsOpen() {
    return !TutorialProgress::IsFinished(TutorialType::inventory) && TutorialServices().hasUnequippedItem();
}

TutorialInventoryPhases::TutorialInventoryPhases() {
    namespace texts = GameTexts::TutorialInventoryPhases;
    AddPhase(texts::WhoaYouFoundAnItemYourEnemies, HideQuestmarker);
    AddPhase(texts::FirstYouShouldEquipItThoughOpen, PointerPhase(1));
    AddPhase(texts::ClickOnTheItemToEquipIt, [this] { return OpenInventory(); });
    AddPhase(texts::ButLetSGetBackToThe, [this] { return EquipFirst(); });
}

engine::Routine TutorialInventoryPhases::OpenInventory() {
    co_await ChangeScene(ViewIndex::inventory);
    // The new item goes on the hero at the next step; what he wears now makes room for it.
    if (TutorialInventoryView* view = InventoryView()) view->EquipNothing();
    ChangeAnim(2);
}

engine::Routine TutorialInventoryPhases::EquipFirst() {
    if (TutorialInventoryView* view = InventoryView()) view->EquipWithIndex(0);
    ChangeAnim(3);
    co_return;
}

void TutorialInventoryPhases::End() {
    SetFinished();
    if (const LevelGenerator* generator = LevelGenerator::Instance()) {
        for (HexagonGame* cell : generator->HexTiles()) cell->AddQuestMarker();
    }
    if (Menu* menu = Utility::GetGameControllerComponent<Menu>()) menu->ChangeScene(ViewIndex::level);
}

}  // namespace emberlore
