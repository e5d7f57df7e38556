/*
 * Takes a destroyed panel off the stack before its own cleanup.
 */
#include "frame/panels/abstract_panel.h"

#include "frame/panels/panel_manager.h"

namespace emberlore {

void AbstractPanel::OnDestroy() {
    PanelManager::RemovePanel(this);
    OnPanelDestroyed();
}

}  // namespace emberlore
