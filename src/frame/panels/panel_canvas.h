#pragma once

#include "engine/ui/canvas.h"
#include "frame/panels/abstract_panel.h"
#include "frame/ui/canvas_order.h"

namespace emberlore {

// Lifts a panel above the views and the side menu, whichever canvas it opens under, and above the panels that
// wait for it.
inline void AddPanelCanvas(AbstractPanel& panel) {
    panel.gameObject().AddComponent<engine::ui::Canvas>()->sortingOrder =
        canvas_order::kPanels - static_cast<int>(panel.GetPanelType());
}

}  // namespace emberlore
