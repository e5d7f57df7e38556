/*
 * Ties the template paths of the shared dialogs and labels to the functions that build them.
 */
#include "frame/panels/dialog_templates.h"

#include "engine/scene/templates.h"
#include "frame/panels/block_action_panel.h"
#include "frame/panels/confirm_panel_controller.h"
#include "frame/panels/fading_text_controller.h"
#include "frame/panels/info_list_panel_controller.h"
#include "frame/panels/loading_dialog.h"
#include "frame/panels/progress_window_controller.h"

namespace emberlore {

// The classes pass the same kTemplate when they create an instance, as
// BlockActionPanel::Initialize does, so a path and its builder have to stay paired. A new shared
// dialog needs its own line here.
void RegisterDialogTemplates(engine::TemplateRegistry& templates) {
    templates.Register(BlockActionPanel::kTemplate, BlockActionPanel::Build);
    templates.Register(ConfirmPanelController::kTemplate, ConfirmPanelController::Build);
    templates.Register(FadingTextController::kTemplate, FadingTextController::Build);
    templates.Register(InfoListPanelController::kTemplate, InfoListPanelController::Build);
    templates.Register(LoadingDialog::kTemplate, LoadingDialog::Build);
    templates.Register(ProgressWindowController::kTemplate, ProgressWindowController::Build);
}

}  // namespace emberlore
