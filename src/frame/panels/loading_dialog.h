#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frame/localization/game_text.h"
#include "frame/panels/abstract_panel.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace emberlore {

// Tells the player to wait, and then how it went. It stays outside the panel stack.
class LoadingDialog final : public AbstractPanel {
public:
    using Callback = std::function<void()>;

    static constexpr char kTemplate[] = "Prefabs/LoadingDialog";
    static void Build(engine::GameObject& root);

    // Hands the one dialog, made if need be, to initCallback, which calls one of the setters.
    static LoadingDialog& Initialize(engine::GameObject& parent,
                                     const std::function<void(LoadingDialog&)>& initCallback);

    // The button runs the callback, if there is one, and closes the dialog.
    void SetLoading(std::string headerText);
    void SetLoadingWithCancel(std::string headerText, Callback callback);
    void SetSuccess(std::string headerText, Callback callback);
    void SetFail(std::string headerText, Callback callback);
    void Close();

    void Pause() override {}
    void Continue() override {}
    PanelType GetPanelType() const override { return PanelType::loadingDialog; }

    engine::ui::Text* header = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Image* loadingSpinner = nullptr;
    engine::ui::Image* checkmark = nullptr;
    engine::ui::Image* cross = nullptr;

private:
    void Update() override;
    void Show(const engine::ui::Image* sign, std::string headerText, std::optional<GameText> buttonText,
              Callback callback);
    void OnButton();

    Callback buttonCallback_;
};

}  // namespace emberlore
