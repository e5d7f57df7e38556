/*
 * Turns the position of a row's slider into a word in the interface language and shows it beside
 * the slider. Both change handlers round the value, look it up in their own table and end in Show,
 * which also plays the sound.
 */
#include "habits/todo_item.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "frame/utility.h"
#include "frame/views/scene_behavior.h"

namespace emberlore {

namespace {

using Label = std::pair<std::string_view, std::string_view>;

// The slider's value is the index, so the order is part of the meaning: 0 is effortless and 4 is
// difficult.
constexpr std::array<Label, 5> kDifficulties{{{"mühelos", "effortless"},
                                              {"einfach", "easy"},
                                              {"normal", "normal"},
                                              {"hart", "tough"},
                                              {"schwer", "difficult"}}};
constexpr std::array<Label, 3> kSizes{{{"klein", "small"}, {"normal", "normal"}, {"groß", "big"}}};

template <size_t N>
std::string LabelOf(const std::array<Label, N>& labels, int value) {
    if (value < 0 || value >= static_cast<int>(N)) return {};
    const auto& [german, english] = labels[static_cast<size_t>(value)];
    return Utility::GetTranslation(german, english);
}

int WholeValue(const engine::ui::Slider& slider) {
    // Rounds to the nearest step instead of cutting off, so 2.6 picks entry 3 and not 2.
    return static_cast<int>(std::lround(slider.value()));
}

}  // namespace

std::string TodoItem::DifficultyLabel(int difficulty) {
    return LabelOf(kDifficulties, difficulty);
}

std::string TodoItem::SizeLabel(int size) {
    return LabelOf(kSizes, size);
}

void TodoItem::ChangeLabel(const engine::ui::Slider& slider) {
    Show(DifficultyLabel(WholeValue(slider)));
}

void TodoItem::ChangeTaskLabel(const engine::ui::Slider& slider) {
    Show(SizeLabel(WholeValue(slider)));
}

void TodoItem::Show(const std::string& text) {
    if (label) label->text = text;
    // The exchange clears the flag on the first call whatever happens to the label, so the first
    // change is silent and each later one is heard.
    if (!std::exchange(first, false)) SceneBehavior::PlaySound(sliderSound);
}

}  // namespace emberlore
