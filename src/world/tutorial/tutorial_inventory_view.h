#pragma once

namespace emberlore {

// What the narrator's inventory lesson does on the inventory view; the view implements it.
class TutorialInventoryView {
public:
    virtual ~TutorialInventoryView() = default;
    // Takes off the item worn in the open tab's slot.
    virtual void EquipNothing() = 0;
    // Equips the item at that position of the open tab's list.
    virtual void EquipWithIndex(int index) = 0;
};

}  // namespace emberlore
