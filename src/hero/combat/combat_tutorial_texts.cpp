/*
 * Pairs tutorial phases with their localised header, description, optional gesture command and
 * needs-power mark. The four getters go through Get, a linear search of one constant table, and
 * turn a missing row into an empty string or false, so callers may pass a phase such as idle
 * without checking first.
 */
#include "hero/combat/combat_tutorial_texts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "frame/localization/game_texts.h"

namespace emberlore {

namespace {

namespace texts = GameTexts::CombatTutorialTexts;
using Phase = TutorialCombatPhase;

// The search stops at the first match, so a second row for the same phase would never be shown.
// The array size is written out and has to grow with the rows. A row that sets needsPower but has
// no command must fill the third place with std::nullopt, as charge, whirl and stab do.
const std::array<std::pair<Phase, CombatTutorialText>, 19> kTexts{{
    {Phase::light, {texts::LightHeader, texts::LightDescription}},
    {Phase::chain, {texts::ChainHeader, texts::ChainDescription}},
    {Phase::block, {texts::BlockHeader, texts::BlockDescription, texts::BlockCommand}},
    {Phase::hard, {texts::HardHeader, texts::HardDescription, texts::HardCommand}},
    {Phase::dodge, {texts::DodgeHeader, texts::DodgeDescription, texts::DodgeCommand}},
    {Phase::finisher, {texts::FinisherHeader, texts::FinisherDescription, texts::FinisherCommand, true}},
    {Phase::healPot, {texts::HealPotHeader, texts::HealPotDescription, texts::HealPotCommand}},
    {Phase::tutorialEnd, {texts::TutorialEndHeader, texts::TutorialEndDescription}},
    {Phase::jumpStrike, {texts::JumpStrikeHeader, texts::JumpStrikeDescription}},
    {Phase::charge, {texts::ChargeHeader, texts::ChargeDescription, std::nullopt, true}},
    {Phase::whirl, {texts::WhirlHeader, texts::WhirlDescription, std::nullopt, true}},
    {Phase::treacherous, {texts::TreacherousHeader, texts::TreacherousDescription}},
    {Phase::stab, {texts::StabHeader, texts::StabDescription, std::nullopt, true}},
    {Phase::synchronousBlock, {texts::SynchronousBlockHeader, texts::SynchronousBlockDescription}},
    {Phase::pommel, {texts::PommelHeader, texts::PommelDescription}},
    {Phase::sailto, {texts::SailtoHeader, texts::SailtoDescription}},
    {Phase::energyPot, {texts::EnergyPotHeader, texts::EnergyPotDescription}},
    {Phase::berserkPot, {texts::BerserkPotHeader, texts::BerserkPotDescription}},
    {Phase::overview, {texts::OverviewHeader, texts::OverviewDescription}},
}};

}  // namespace

const CombatTutorialText* CombatTutorialTexts::Get(TutorialCombatPhase phase) {
    // Compares the phase of each pair; the returned pointer leads into the static table, so
    // callers never own it.
    const auto entry = std::ranges::find(kTexts, phase, &std::pair<Phase, CombatTutorialText>::first);
    return entry == kTexts.end() ? nullptr : &entry->second;
}

std::string CombatTutorialTexts::GetHeader(TutorialCombatPhase phase) {
    const CombatTutorialText* text = Get(phase);
    return text ? text->header.Value() : std::string();
}

std::string CombatTutorialTexts::GetDescription(TutorialCombatPhase phase) {
    const CombatTutorialText* text = Get(phase);
    return text ? text->description.Value() : std::string();
}

std::string CombatTutorialTexts::GetCommand(TutorialCombatPhase phase) {
    const CombatTutorialText* text = Get(phase);
    // The result is empty in two cases: the phase has no row, or its row has no command, as with
    // light and chain.
    return text && text->command ? text->command->Value() : std::string();
}

bool CombatTutorialTexts::GetNeedsPower(TutorialCombatPhase phase) {
    const CombatTutorialText* text = Get(phase);
    return text && text->needsPower;
}

}  // namespace emberlore
