/*
 * Fills the panel for a new move with a header, a description and an icon chosen by the phase, and
 * hands control back through a callback when it is closed. Init has to run before Close, which
 * does nothing while no callback is set.
 */
#include "hero/tutorial/combat_new_skill_tutorial.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "hero/combat/combat_tutorial_texts.h"

namespace emberlore {

CombatNewSkillTutorial* CombatNewSkillTutorial::Initialize(engine::GameObject& parent) {
    engine::GameObject* made = engine::TemplateRegistry::Current().Instantiate(kTemplate, &parent);
    // Null also when the made object lacks this component.
    return made ? made->GetComponent<CombatNewSkillTutorial>() : nullptr;
}

void CombatNewSkillTutorial::Init(TutorialCombatPhase shown, std::function<void()> onClose) {
    phase = shown;
    callback = std::move(onClose);
    if (engine::ui::Text* header = headerLabel.get())
        header->text = engine::Format("{0}: {1}", GameTexts::CombatNewSkillTutorial::NewAbility.Value(),
                                      CombatTutorialTexts::GetHeader(phase));
    if (engine::ui::Text* description = descriptionLabel.get())
        description->text = CombatTutorialTexts::GetDescription(phase);
    if (engine::ui::Image* image = icon.get()) image->sprite = GetIcon();
}

void CombatNewSkillTutorial::Close() {
    if (!callback) return;
    // Runs a copy, so that the function stays alive if it replaces the callback or destroys the
    // panel.
    const auto onClose = callback;
    onClose();
}

const engine::SpritePtr& CombatNewSkillTutorial::GetIcon() const {
    switch (phase) {
        case TutorialCombatPhase::block: return blockIcon;
        case TutorialCombatPhase::dodge: return dodgeIcon;
        case TutorialCombatPhase::healPot: return potionIcon;
        // Phases without an icon of their own share the attack icon.
        default: return attackIcon;
    }
}

}  // namespace emberlore
