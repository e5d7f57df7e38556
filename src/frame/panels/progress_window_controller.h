#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "frame/panels/abstract_panel.h"

namespace engine::ui {
class Text;
}

namespace emberlore {

// Shows queued quest messages one after the other at the top of the screen, while no other panel is open.
// It takes no touches.
class ProgressWindowController final : public AbstractPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/ProgressWindow";
    static void Build(engine::GameObject& root);

    // A title that is queued already cuts the message on show short, so news of one quest does not pile up.
    static void AddActivity(std::string title, std::string message, bool withSound);
    static void ClearAll();

    void Pause() override;
    void Continue() override;
    PanelType GetPanelType() const override { return PanelType::progress; }

    engine::AudioClipPtr sound;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* content = nullptr;

private:
    void ShowMessage();
    void ChangeMessage();

    bool isPaused_ = false;
};

}  // namespace emberlore
