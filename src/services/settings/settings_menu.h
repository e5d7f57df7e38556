#pragma once

#include <string>

#include "engine/core/service.h"
#include "frame/panels/confirm_panel_controller.h"
#include "frame/views/scene_behavior.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace emberlore {

// The settings view's manager.
class SettingsMenu : public SceneBehavior {
public:
    // When set, the view opens the difficulty panel on its next opening and clears it.
    static bool& ShowDifficultyOnOpen() { return engine::Service<Flags>().showDifficultyOnOpen; }

    engine::GameObject* canvas = nullptr;  // parent of the dialogs and panels
    std::string confirmPanel = ConfirmPanelController::kTemplate;
    engine::ui::Button* saveTransferButton = nullptr;

private:
    struct Flags {
        bool showDifficultyOnOpen = false;
    };
};

}  // namespace emberlore
