#pragma once

#include <optional>
#include <string>

#include "frame/localization/game_text.h"
#include "shared/tutorial_combat_phase.h"

namespace emberlore {

// What each lesson and practised move is called, how it is explained and what gesture does it.
struct CombatTutorialText {
    GameText header;
    GameText description;
    std::optional<GameText> command;
    bool needsPower = false;
};

struct CombatTutorialTexts {
    // Null for `idle`, which is no lesson.
    static const CombatTutorialText* Get(TutorialCombatPhase phase);
    // "" for a phase without the text.
    static std::string GetHeader(TutorialCombatPhase phase);
    static std::string GetDescription(TutorialCombatPhase phase);
    static std::string GetCommand(TutorialCombatPhase phase);
    static bool GetNeedsPower(TutorialCombatPhase phase);
};

}  // namespace emberlore
