#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "shared/tutorial_combat_phase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace emberlore {

// The card that explains a talent or a skill tree, and leads to the practice of a talent's move.
class SkillInfo final : public engine::Component {
public:
    // Tells the combat view which move to practise when it opens next.
    using SetNextPhase = std::function<void(TutorialCombatPhase)>;

    struct TalentLesson {
        std::string_view key;
        TutorialCombatPhase phase;
    };
    // In the order in which lists show the moves.
    static constexpr std::array<TalentLesson, 10> skillMapping{{
        {"jumpStrike", TutorialCombatPhase::jumpStrike},
        {"charge", TutorialCombatPhase::charge},
        {"whirlAttack", TutorialCombatPhase::whirl},
        {"fastAttack", TutorialCombatPhase::treacherous},
        {"stabAttack", TutorialCombatPhase::stab},
        {"synchronizedBlock", TutorialCombatPhase::synchronousBlock},
        {"pommelStrike", TutorialCombatPhase::pommel},
        {"sailtoStrike", TutorialCombatPhase::sailto},
        {"powerPotion", TutorialCombatPhase::energyPot},
        {"berserkPotion", TutorialCombatPhase::berserkPot},
    }};
    // `idle` for a talent without a move.
    static TutorialCombatPhase MapPhase(std::string_view key);

    // The child "SkillInfo". Its owner places and destroys it.
    static SkillInfo& Build(engine::GameObject& parent, SetNextPhase setNextPhase);

    void SetupInfo(std::string name, std::string description, std::string additional, std::string_view key);
    void OpenTraining();

    engine::ui::Text* nameLable = nullptr;
    engine::ui::Text* descriptionLabel = nullptr;
    engine::ui::Text* commandLabel = nullptr;
    engine::ui::Button* openTrainingButton = nullptr;

private:
    SetNextPhase setNextPhase_;
    TutorialCombatPhase phase_ = TutorialCombatPhase::idle;
};

}  // namespace emberlore
