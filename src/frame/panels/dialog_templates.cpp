#include "frame/panels/dialog_templates.h"

#include "engine/scene/templates.h"
#include "frame/panels/block_action_panel.h"
#include "frame/panels/fading_text_controller.h"
#include "frame/panels/info_list_panel_controller.h"
#include "frame/panels/loading_dialog.h"

namespace emberlore {

void RegisterDialogTemplates(engine::TemplateRegistry& templates) {
    templates.Register(BlockActionPanel::kTemplate, BlockActionPanel::Build);
    templates.Register(FadingTextController::kTemplate, FadingTextController::Build);
    templates.Register(InfoListPanelController::kTemplate, InfoListPanelController::Build);
    templates.Register(LoadingDialog::kTemplate, LoadingDialog::Build);
}

}  // namespace emberlore
