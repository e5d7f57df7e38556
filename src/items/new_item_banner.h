#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class TemplateRegistry;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

// The number of new items over a tab. Its object is the child of the one that is shown and hidden.
class NewItemBanner final : public engine::Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Items/NewItemBanner";
    static constexpr char kAnimator[] = "Animators/NewItemBanner";
    static void Build(engine::GameObject& root);

    // Fades out, then hides itself.
    void Fade();
    void DisableSelf();
    void ShowSelf(const std::string& text, engine::Color color);

    engine::WeakRef<engine::ui::Image> banner;
    engine::WeakRef<engine::ui::Text> label;

private:
    void OnMessage(std::string_view method, std::string_view argument) override;
};

}  // namespace emberlore
