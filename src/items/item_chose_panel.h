#pragma once

#include <functional>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "frame/panels/abstract_panel.h"

namespace engine {
class TemplateRegistry;
}

namespace emberlore {

// Asks for a kind of item, one button per ItemType. At most one is open.
class ItemChosePanel final : public AbstractPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/ItemChosePanel";
    using Callback = std::function<void(int itemIndex)>;

    static void Build(engine::GameObject& root);
    // Opens one under `parent` unless one is open already. The open one, or null without a parent.
    static ItemChosePanel* Initialize(std::string_view templatePath, engine::GameObject* parent,
                                      Callback callback);
    static ItemChosePanel* Open();

    void ChooseItemType(int itemIndex);
    void Close();

    void Pause() override {}
    void Continue() override {}
    PanelType GetPanelType() const override { return PanelType::itemChoser; }

    Callback callback;
    engine::AudioClipPtr buttonSound;

private:
    bool closing_ = false;
};

}  // namespace emberlore
