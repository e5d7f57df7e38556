#pragma once

#include "world/tutorial/tutorial_phases.h"

namespace emberlore {

// After the first item drop: the narrator opens the inventory, takes off what the hero wears in the open slot
// and puts the new item on, then sends him back to the map.
class TutorialInventoryPhases final : public TutorialPhases {
public:
    static bool IsOpen();

    TutorialInventoryPhases();

    TutorialType GetTutorialType() const override { return TutorialType::inventory; }
    bool IsSkippable() const override { return false; }
    void End() override;

private:
    engine::Routine OpenInventory();
    engine::Routine EquipFirst();
};

}  // namespace emberlore
