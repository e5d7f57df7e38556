#pragma once

#include "engine/ui/text.h"
#include "frame/files/controller.h"

namespace emberlore {

// Shows the text on its object exactly while game files are being saved.
class SavingLabel final : public Controller {
private:
    void Start() override { Update(); }
    void Update() override { GetComponent<engine::ui::Text>()->SetEnabled(IsSaving()); }
};

}  // namespace emberlore
