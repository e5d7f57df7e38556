#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace emberlore {

class CombatManager;

// The move list of the fight: the learned basic moves and the skilled talents with their gestures. While it
// is open the fight stands still.
class CombatInstructionPanel final : public engine::Component {
public:
    void OpenPanel();
    void ClosePanel();
    void RebuildRows();

    CombatManager* combatManager = nullptr;
    engine::WeakRef<engine::GameObject> content;  // the rows' parent
    engine::WeakRef<engine::GameObject> panel;    // what is shown and hidden

private:
    void OnDisable() override;
    void AddRow(const std::string& name, const std::string& command);
};

}  // namespace emberlore
