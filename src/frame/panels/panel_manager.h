#pragma once

#include <string>
#include <vector>

namespace emberlore {

class AbstractPanel;

// The open panels, ordered by kind and then by the order of opening. The first runs, the others are paused.
// A panel may open and close panels, itself included, from inside Pause and Continue.
class PanelManager {
public:
    static void AddPanel(AbstractPanel* panel);
    static void RemovePanel(const AbstractPanel* panel);
    static bool IsOpen(const AbstractPanel* panel);
    // The object names of the open panels, the running one first.
    static std::vector<std::string> PrintPanels();
};

}  // namespace emberlore
