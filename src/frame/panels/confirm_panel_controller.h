#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "frame/panels/abstract_panel.h"

namespace engine::ui {
class Text;
}

namespace emberlore {

struct ConfirmButtonSpecification {
    using ButtonDelegate = std::function<void()>;

    std::string Text;
    bool IsHighlighted = false;  // a red button
    ButtonDelegate Callback = {};
};

// A question with a row of answers, each of which closes it. Several can be open at a time.
class ConfirmPanelController final : public AbstractPanel {
public:
    // Has room for three buttons, and opens the links in its description.
    static constexpr char kTemplate[] = "Prefabs/ConfirmPanel";
    static void Build(engine::GameObject& root);

    // An empty description takes no room.
    static ConfirmPanelController& Initialize(std::string_view templatePath, engine::GameObject& parent,
                                              std::string header, std::string description,
                                              const std::vector<ConfirmButtonSpecification>& buttons);

    void Pause() override {}
    void Continue() override {}
    PanelType GetPanelType() const override { return PanelType::confirmDialog; }

    engine::AudioClipPtr buttonSound;
    engine::ui::Text* headerLabel = nullptr;
    engine::ui::Text* descriptionLabel = nullptr;
    engine::GameObject* buttonPanel = nullptr;  // gets the children "Button0", "Button1", ...

private:
    void AddButton(const ConfirmButtonSpecification& answer);
};

}  // namespace emberlore
