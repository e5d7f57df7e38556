#include "frame/panels/panel_manager.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/service.h"
#include "frame/panels/abstract_panel.h"

namespace emberlore {

namespace {

using PanelRef = engine::WeakRef<AbstractPanel>;

struct PanelStack {
    std::vector<PanelRef> panels;
    PanelRef activePanel;  // kept when the stack empties
};

PanelStack& Stack() {
    return engine::Service<PanelStack>();
}

// A panel that goes at the end of this frame must not be woken by Continue once more.
bool IsGone(const PanelRef& panel) {
    return !panel || panel->gameObject().IsDestroying();
}

void ActivateFirst() {
    PanelStack& stack = Stack();
    std::erase_if(stack.panels, IsGone);
    if (stack.panels.empty()) return;
    if (stack.activePanel != stack.panels.front()) {
        stack.activePanel = stack.panels.front();
        engine::Guard("Continue", [&] { stack.activePanel->Continue(); });
    }
    // Each call may change the stack, so walk a copy and ask again who is waiting.
    const std::vector<PanelRef> panels = stack.panels;
    for (const PanelRef& panel : panels) {
        if (panel == stack.activePanel || !PanelManager::IsOpen(panel.get())) continue;
        engine::Guard("Pause", [&] { panel->Pause(); });
    }
}

}  // namespace

void PanelManager::AddPanel(AbstractPanel* panel) {
    std::vector<PanelRef>& panels = Stack().panels;
    if (!IsOpen(panel)) panels.emplace_back(panel);
    std::erase_if(panels, IsGone);
    std::ranges::stable_sort(panels, {}, [](const PanelRef& open) { return open->GetPanelType(); });
    ActivateFirst();
}

void PanelManager::RemovePanel(const AbstractPanel* panel) {
    std::erase(Stack().panels, panel);
    ActivateFirst();
}

bool PanelManager::IsOpen(const AbstractPanel* panel) {
    return panel &&
           std::ranges::any_of(Stack().panels, [panel](const PanelRef& open) { return open == panel; });
}

std::vector<std::string> PanelManager::PrintPanels() {
    std::vector<std::string> names;
    for (const PanelRef& panel : Stack().panels) {
        if (!IsGone(panel)) names.push_back(panel->gameObject().name());
    }
    return names;
}

}  // namespace emberlore
