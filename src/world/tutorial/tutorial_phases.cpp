/*
 * Keeps a tutorial's ordered steps and hands them out one by one, and supplies the preparations
 * that the tutorials share. Derived classes fill the list in their constructors; the panel then
 * calls GetNext until it gives no text. Index is the only record of progress and only moves
 * forward. The helpers for views, cells and walking look up the menu, hero and map at each call
 * and do nothing, or give null, when these are absent.
 */
#include "world/tutorial/tutorial_phases.h"

#include <functional>
#include <memory>

#include "engine/figure/animator.h"
#include "frame/localization/game_text.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"
#include "world/player_controller.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

void TutorialPhases::AddPhase(const GameText& key, Preparation callback) {
    // The key is captured by reference and must outlive the step list.
    AddPhase([&key] { return key.Value(); }, std::move(callback));
}

void TutorialPhases::AddPhase(std::function<std::string()> text, Preparation callback) {
    phases.push_back({std::move(text), std::move(callback)});
}

engine::Routine TutorialPhases::GetNext(std::optional<std::string>& text) {
    text.reset();
    // The text stays empty here, which the panel takes as the end.
    if (Index >= static_cast<int>(phases.size())) co_return;
    // A copy: a preparation may add steps.
    const TutorialPhase phase = phases[static_cast<size_t>(Index)];
    // Moves on before the preparation runs, so during the first step's wait CurrentPhase already
    // gives the second.
    ++Index;
    co_await phase.Callback();
    // Asked for only after the preparation, so the text can depend on what that changed.
    text = phase.Text();
}

// The pointer leads into the vector, so a later AddPhase may invalidate it.
const TutorialPhase* TutorialPhases::CurrentPhase() const {
    return Index < static_cast<int>(phases.size()) ? &phases[static_cast<size_t>(Index)] : nullptr;
}

void TutorialPhases::SetFinished() const {
    TutorialProgress::SetFinished(GetTutorialType(), true);
}

void TutorialPhases::ChangeAnim(int newAnimPhase) {
    engine::Animator* animator = anim.get();
    if (!animator) return;
    // The number is set before the trigger, so that the transition it starts sees the new phase.
    animator->SetInteger("phase", newAnimPhase);
    animator->SetTrigger("next");
}

TutorialPhases::Preparation TutorialPhases::PointerPhase(int newAnimPhase) {
    // The move waits until the step begins: this is called in constructors, when the panel has not
    // yet set anim.
    return [this, newAnimPhase] {
        ChangeAnim(newAnimPhase);
        return EmptyCallback();
    };
}

engine::Routine TutorialPhases::ChangeScene(ViewIndex sceneIndex) {
    engine::WeakRef<Menu> menu = Utility::GetGameControllerComponent<Menu>();
    if (!menu.get()) co_return;
    // Shared, because the menu may call back after the panel and this routine are gone.
    const auto shown = std::make_shared<bool>(false);
    menu->ChangeScene(sceneIndex, [shown] { *shown = true; });
    // A switch the menu refused, or one that another switch overtook, would never call back. The condition
    // is named: a lambda made inside the co_await would have its captures destroyed twice (GCC 12).
    std::function<bool()> doneOrGoneElsewhere = [menu, shown, sceneIndex] {
        const Menu* current = menu.get();
        return *shown || !current || current->GetOpenScene() != sceneIndex;
    };
    // Ending does not prove that the view opened; callers check for it, as the inventory lesson
    // does.
    co_await engine::WaitUntil(std::move(doneOrGoneElsewhere));
}

// For steps with only a text: GetNext calls each step's callback, and an empty function would
// throw.
engine::Routine TutorialPhases::EmptyCallback() {
    co_return;
}

HexagonGame* TutorialPhases::GetNeighbourTile(NeighbourPosition position) {
    PlayerController* player = PlayerController::Instance();
    const LevelGenerator* generator = LevelGenerator::Instance();
    HexagonGame* under = player ? player->GetUnderlyingHexTile() : nullptr;
    if (!under || !generator) return nullptr;
    const NeighbourLinks& links = under->hexagon().neighbourDictionary;
    for (const NeighbourLinks::Link& link : links) {
        if (link.position == position) return generator->GetHexagonFromIndex(link.index);
    }
    return nullptr;
}

// The test is a plain function pointer, so a lambda passed here cannot capture.
HexagonGame* TutorialPhases::FindNeighbourTile(NeighbourPosition preferred,
                                               bool (*fits)(const HexagonGame&)) {
    HexagonGame* first = GetNeighbourTile(preferred);
    if (first && fits(*first)) return first;
    PlayerController* player = PlayerController::Instance();
    HexagonGame* under = player ? player->GetUnderlyingHexTile() : nullptr;
    if (!under) return nullptr;
    for (const NeighbourLinks::Link& link : under->hexagon().neighbourDictionary) {
        HexagonGame* neighbour = GetNeighbourTile(link.position);
        if (neighbour && fits(*neighbour)) return neighbour;
    }
    return nullptr;
}

void TutorialPhases::WalkTo(HexagonGame& cell) {
    // Comes first, because the flag is set only if a walk really began; otherwise no walk's end
    // would clear it.
    cell.MoveTo();
    // The tap's own handling comes next and must not turn him elsewhere; the flag ends with the walk.
    if (const PlayerController* player = PlayerController::Instance(); player && player->Moving())
        PlayerController::MovementFixed() = true;
}

// Does not wait for anything; it is a routine so that it can serve as a preparation.
engine::Routine TutorialPhases::HideQuestmarker() {
    if (const LevelGenerator* generator = LevelGenerator::Instance()) {
        for (HexagonGame* cell : generator->HexTiles()) cell->RemoveQuestMarker();
    }
    co_return;
}

engine::Routine TutorialPhases::ShowQuestmarker() {
    if (const LevelGenerator* generator = LevelGenerator::Instance()) {
        for (HexagonGame* cell : generator->HexTiles()) cell->AddQuestMarker();
    }
    co_return;
}

}  // namespace emberlore
