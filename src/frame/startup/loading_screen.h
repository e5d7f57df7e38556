#pragma once

#include <string_view>

#include "frame/panels/abstract_panel.h"

namespace engine {
class TemplateRegistry;
}

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace emberlore {

// Covers everything while the scene changes.
class LoadingScreen final : public AbstractPanel {
public:
    static constexpr const char* kTemplate = "Prefabs/LoadingScreen";

    // Opens a screen that outlasts the change of scene.
    static LoadingScreen* Initialize(std::string_view templatePath, bool isStart);

    void Init(bool isStart);
    // From 0 to 1.
    void SetLoadingStatus(float percent);

    void Pause() override {}
    void Continue() override {}
    PanelType GetPanelType() const override { return PanelType::loading; }

    engine::GameObject* startImage = nullptr;  // shown as the app starts
    engine::ui::Image* loadingBar = nullptr;
    engine::ui::RectTransform* imageMaskRect = nullptr;  // shown for every later load
    engine::ui::RectTransform* imageRect = nullptr;
    float maskImageRatio = 1.10625f;  // the side of the square picture over the height seen of it

private:
    void Start() override;
};

void RegisterLoadingScreen(engine::TemplateRegistry& templates);

}  // namespace emberlore
