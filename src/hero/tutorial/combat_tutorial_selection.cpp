/*
 * Fills a list with one button for each skill the hero has and reports a chosen move, or the
 * return, through two callbacks. Initialize makes the list from its template; Init must follow,
 * because it stores the callbacks and only then builds the buttons.
 */
#include "hero/tutorial/combat_tutorial_selection.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/scene/templates.h"
#include "frame/utility.h"
#include "hero/char_controller.h"

namespace emberlore {

CombatTutorialSelection* CombatTutorialSelection::Initialize(engine::GameObject& parent) {
    engine::GameObject* made = engine::TemplateRegistry::Current().Instantiate(kTemplate, &parent);
    return made ? made->GetComponent<CombatTutorialSelection>() : nullptr;
}

void CombatTutorialSelection::Init(std::function<void(TutorialCombatPhase)> onSelection,
                                   std::function<void()> onReturn) {
    selectionCallback = std::move(onSelection);
    returnCallback = std::move(onReturn);
    CreateButtons();
}

void CombatTutorialSelection::CreateButtons() {
    engine::GameObject* buttons = content.get();
    if (!buttons) return;
    // The old buttons go before the hero is looked up, so without a hero or a button template the
    // list ends up empty.
    for (size_t i = 0; i < buttons->childCount(); ++i) engine::GameObject::Destroy(buttons->GetChild(i));
    const CharController* hero = Utility::GetGameControllerComponent<CharController>();
    if (!hero || !buttonTemplate) return;
    for (const TutorialCombatPhase move : hero->GetSkillList()) {
        // The button holds the list weakly, so a click that outlives the list does nothing.
        buttonTemplate(*buttons, move, [self = engine::WeakRef<CombatTutorialSelection>(this), move] {
            CombatTutorialSelection* list = self.get();
            if (list && list->selectionCallback) list->selectionCallback(move);
        });
    }
}

void CombatTutorialSelection::Return() {
    // Copied first, since the member belongs to the object destroyed on the next line.
    const auto onReturn = returnCallback;
    engine::GameObject::Destroy(&gameObject());
    if (onReturn) onReturn();
}

}  // namespace emberlore
