#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "shared/tutorial_combat_phase.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

// The panel that introduces a basic move before its first lesson.
class CombatNewSkillTutorial final : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/CombatNewSkillTutorial";

    // The panel, made from its template under parent; null when the template is missing.
    static CombatNewSkillTutorial* Initialize(engine::GameObject& parent);

    void Init(TutorialCombatPhase phase, std::function<void()> callback);
    // Its button's.
    void Close();
    const engine::SpritePtr& GetIcon() const;

    engine::WeakRef<engine::ui::Text> headerLabel;
    engine::WeakRef<engine::ui::Text> descriptionLabel;
    engine::WeakRef<engine::ui::Image> icon;
    engine::SpritePtr attackIcon;
    engine::SpritePtr blockIcon;
    engine::SpritePtr dodgeIcon;
    engine::SpritePtr potionIcon;
    TutorialCombatPhase phase = TutorialCombatPhase::idle;
    std::function<void()> callback;
};

}  // namespace emberlore
