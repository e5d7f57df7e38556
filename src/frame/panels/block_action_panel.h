#pragma once

#include <functional>

#include "frame/panels/abstract_panel.h"

namespace emberlore {

// An invisible sheet that takes all touches for a moment, then runs a callback and goes. The moment starts
// anew whenever another panel has interrupted it.
class BlockActionPanel final : public AbstractPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BlockActionPanel";
    static void Build(engine::GameObject& root);

    // While a block exists it is returned as it is, with the callback it has.
    static BlockActionPanel& Initialize(engine::GameObject& parent, std::function<void()> callback);

    void Pause() override;
    void Continue() override;
    PanelType GetPanelType() const override { return PanelType::blockAction; }

private:
    void CallCallback();

    std::function<void()> callback_;
};

}  // namespace emberlore
