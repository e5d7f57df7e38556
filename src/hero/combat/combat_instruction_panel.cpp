/*
 * Opens, closes and fills the move list of a fight. Opening disables the hero, stops game time and
 * rebuilds the rows, so moves learned since the last time appear; closing gives back control and
 * time. The combat manager supplies both the hero to disable and the controller whose talents are
 * listed.
 */
#include "hero/combat/combat_instruction_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "frame/ui/kit.h"
#include "frame/widgets/skill_info.h"
#include "hero/char_controller.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/combat_tutorial_texts.h"
#include "hero/combat/player_combat.h"
#include "hero/tutorial/tutorial_combat.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

namespace {

constexpr float kRowHeight = 64.0f;
constexpr float kNameWidth = 560.0f;
constexpr float kCommandWidth = 560.0f;

// The star marks a move that needs power: "Kick" with true becomes "Kick*".
std::string WithPowerMark(std::string name, bool needsPower) {
    return needsPower ? name + "*" : name;
}

}  // namespace

void CombatInstructionPanel::OpenPanel() {
    if (combatManager) {
        if (PlayerCombat* hero = combatManager->playerCombat.get()) hero->disabled = true;
    }
    if (panel) panel->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    RebuildRows();
}

void CombatInstructionPanel::ClosePanel() {
    if (combatManager) {
        if (PlayerCombat* hero = combatManager->playerCombat.get()) hero->disabled = false;
    }
    if (panel) panel->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
}

// Leaving the view with the list open must not leave the whole game standing still.
void CombatInstructionPanel::OnDisable() {
    // The test for an open panel matters: without it, disabling this component would set the time
    // scale to 1 and enable the hero even when the list was never opened.
    if (panel && panel->activeSelf()) ClosePanel();
}

void CombatInstructionPanel::RebuildRows() {
    engine::GameObject* rows = content.get();
    if (!rows) return;
    // Counting upwards relies on destroyed children staying in the list during the loop; if they
    // left it at once, every second row would be skipped.
    for (size_t i = 0; i < rows->childCount(); ++i) engine::GameObject::Destroy(rows->GetChild(i));
    for (const TutorialCombatPhase phase : TutorialCombat::basicSkills) {
        if (!TutorialProgress::IsSkillLearned(phase)) continue;
        AddRow(
            WithPowerMark(CombatTutorialTexts::GetHeader(phase), CombatTutorialTexts::GetNeedsPower(phase)),
            CombatTutorialTexts::GetCommand(phase));
    }
    // Without a manager or controller the basic moves above are still listed and only the talents
    // are left out.
    const CharController* hero = combatManager ? combatManager->charController.get() : nullptr;
    if (!hero) return;
    for (const SkillInfo::TalentLesson& lesson : SkillInfo::skillMapping) {
        const Talent* talent = hero->skilltree.GetTalent(lesson.key);
        // The key must name a talent in the tree and that talent must be skilled; the lesson's
        // phase only decides about the star.
        if (!talent || !hero->IsTalentSkilled(lesson.key)) continue;
        AddRow(WithPowerMark(talent->Name(), CombatTutorialTexts::GetNeedsPower(lesson.phase)),
               talent->Command());
    }
}

void CombatInstructionPanel::AddRow(const std::string& name, const std::string& command) {
    const Box row = Box(*content).Row("Row").Height(kRowHeight);
    row.Label("Name", name).Width(kNameWidth).Font(theme::kSmallFont).Bold();
    row.Label("Command", command).Width(kCommandWidth).Font(theme::kSmallFont);
}

}  // namespace emberlore
