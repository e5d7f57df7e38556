#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace emberlore {

// On each habit and to-do row of the task view: names the value of the row's size or difficulty slider.
class TodoItem final : public engine::Component {
public:
    // Empty outside the sliders' ranges.
    static std::string DifficultyLabel(int difficulty);
    static std::string SizeLabel(int size);

    // Bound to the value change of a to-do's slider and of a habit's.
    void ChangeLabel(const engine::ui::Slider& slider);
    void ChangeTaskLabel(const engine::ui::Slider& slider);

    engine::AudioClipPtr sliderSound;
    engine::ui::Text* label = nullptr;  // the edit part's size or difficulty label
    // The row is filled from its record right after it is made; that first change is no move of the player's.
    bool first = true;

private:
    void Show(const std::string& text);
};

}  // namespace emberlore
