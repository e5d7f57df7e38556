#pragma once

#include <functional>

#include "engine/core/service.h"

namespace emberlore {

// The quests' side of the map. Until the quest records exist no step is ever due; a test may put one in
// through DueDialog.
class QuestController {
public:
    // True when a due quest step opened its view or its reward.
    static bool CheckDialog() { return DueDialog()(); }

    static std::function<bool()>& DueDialog() { return engine::Service<Stand>().checkDialog; }

private:
    struct Stand {
        std::function<bool()> checkDialog = [] { return false; };
    };
};

}  // namespace emberlore
