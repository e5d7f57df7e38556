#pragma once

#include "engine/core/component.h"
#include "frame/panels/panel_type.h"

namespace emberlore {

// Base of the modal panels. A panel registers with PanelManager when it opens and leaves when destroyed.
class AbstractPanel : public engine::Component {
public:
    // Another panel runs. Called after every change of the stack, also when already paused.
    virtual void Pause() = 0;
    // This panel has become the running one.
    virtual void Continue() = 0;
    virtual PanelType GetPanelType() const = 0;

private:
    // A kind's own destroy step; the panel has left the stack by then.
    virtual void OnPanelDestroyed() {}
    void OnDestroy() final;
};

}  // namespace emberlore
