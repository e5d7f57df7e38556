#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "shared/tutorial_combat_phase.h"

namespace engine {
class GameObject;
}

namespace emberlore {

// The list of the moves the hero knows, each a button that opens its practice. Its back button destroys the
// list; whoever shows it again makes a new one.
class CombatTutorialSelection final : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/CombatTutorialSelection";

    // The list, made from its template under parent; null when the template is missing.
    static CombatTutorialSelection* Initialize(engine::GameObject& parent);

    void Init(std::function<void(TutorialCombatPhase)> selectionCallback,
              std::function<void()> returnCallback);
    void CreateButtons();
    // Its back button's.
    void Return();

    // Makes one move's button under content.
    std::function<void(engine::GameObject& content, TutorialCombatPhase move, std::function<void()> onClick)>
        buttonTemplate;
    engine::WeakRef<engine::GameObject> content;
    std::function<void(TutorialCombatPhase)> selectionCallback;
    std::function<void()> returnCallback;
};

}  // namespace emberlore
