#pragma once

#include <string_view>

#include "engine/core/service.h"
#include "engine/scene/instantiate.h"

namespace emberlore {

// Keeps the instance of a panel that exists at most once.
template <class Panel>
class SinglePanel {
public:
    // Null when there is none. A panel that goes at the end of this frame no longer counts, as whatever it
    // were given now would be lost with it.
    static Panel* Living() {
        Panel* panel = engine::Service<SinglePanel>().instance_.get();
        return panel && !panel->gameObject().IsDestroying() ? panel : nullptr;
    }

    static Panel& Create(std::string_view templatePath, engine::GameObject* parent) {
        Panel& panel = engine::Instantiate<Panel>(templatePath, parent);
        engine::Service<SinglePanel>().instance_ = &panel;
        return panel;
    }

private:
    engine::WeakRef<Panel> instance_;
};

}  // namespace emberlore
