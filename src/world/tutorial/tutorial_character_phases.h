#pragma once

#include "world/tutorial/tutorial_phases.h"

namespace emberlore {

// At the first free skill point: the narrator opens the character view and walks the player through its
// attributes, the skill trees and their info boxes.
class TutorialCharacterPhases final : public TutorialPhases {
public:
    static constexpr char kAttributeTab[] = "AttributeTab";
    static constexpr char kSkillsTab[] = "SkillsTab";
    // The talent whose info box is shown last, by its index across the hero's trees.
    static constexpr int kShownTalent = 4;

    static bool IsOpen();
    static void Reset();

    TutorialCharacterPhases();

    TutorialType GetTutorialType() const override { return TutorialType::talent; }
    void End() override;

private:
    static engine::Routine OpenCharacterView();
};

}  // namespace emberlore
