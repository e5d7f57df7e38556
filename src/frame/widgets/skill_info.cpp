/*
 * Fills an info card with a talent's texts and sends the player to practise its move. Build wires
 * the labels and the button once, SetupInfo can then be called for each talent shown, and the
 * phase it remembers is what OpenTraining passes on when the button is pressed.
 */
#include "frame/widgets/skill_info.h"

#include <algorithm>

#include "frame/localization/game_texts.h"
#include "frame/panels/info_card.h"
#include "frame/utility.h"
#include "frame/views/menu.h"

namespace emberlore {

TutorialCombatPhase SkillInfo::MapPhase(std::string_view key) {
    const auto lesson = std::ranges::find(skillMapping, key, &TalentLesson::key);
    return lesson == skillMapping.end() ? TutorialCombatPhase::idle : lesson->phase;
}

SkillInfo& SkillInfo::Build(engine::GameObject& parent, SetNextPhase setNextPhase) {
    const auto card = MakeInfoCard(Box(parent).Group("SkillInfo")).Add<SkillInfo>();
    card->setNextPhase_ = std::move(setNextPhase);
    card->nameLable = card.Label("Name").Bold().Tint(palette::kGold);
    card->descriptionLabel = card.Label("Description").Font(theme::kSmallFont);
    card->commandLabel = card.Label("Command").Font(theme::kSmallFont).Tint(palette::kOldParchment);
    card->commandLabel->style.italic = true;
    card->openTrainingButton = card.TextButton("Training", GameTexts::UIInfoTextPanel::OpenTraining,
                                               [card] { card->OpenTraining(); });
    return *card;
}

void SkillInfo::SetupInfo(std::string name, std::string description, std::string additional,
                          std::string_view key) {
    nameLable->text = std::move(name);
    descriptionLabel->text = std::move(description);
    // This has to come before the move below, which leaves additional with unspecified content.
    commandLabel->gameObject().SetActive(!additional.empty());
    commandLabel->text = std::move(additional);
    phase_ = MapPhase(key);
    // Hiding the button for idle keeps players from starting a practice that has no move.
    openTrainingButton->gameObject().SetActive(phase_ != TutorialCombatPhase::idle);
}

void SkillInfo::OpenTraining() {
    // The phase is handed over before the scene changes, so the combat view finds it when it
    // opens.
    setNextPhase_(phase_);
    Utility::GetGameControllerComponent<Menu>()->ChangeScene(ViewIndex::combat);
}

}  // namespace emberlore
