/*
 * Lists the supported languages in a dropdown, selects the one picked, and fits the popup to the
 * screen. OnEnable fills the list and connects the handlers; a change of language made elsewhere
 * comes back through Refresh. The options stand in the order of LanguageSettings::Languages, so an
 * option's index is also the language's.
 */
#include "frame/widgets/language_selector.h"

#include <algorithm>
#include <cmath>

#include "frame/ui/kit.h"
#include "shared/language_settings.h"

namespace emberlore {

namespace ui = engine::ui;

namespace {
constexpr float kScreenMargin = 12.0f;
}

LanguageSelector& LanguageSelector::Build(engine::GameObject& parent) {
    return *Box(parent).Dropdown("Language").Add<LanguageSelector>();
}

void LanguageSelector::OnEnable() {
    if (!dropdown) dropdown = GetComponent<ui::Dropdown>();
    Refresh();
    whileEnabled_.push_back(dropdown->onValueChanged.Connect([this](int index) { Choose(index); }));
    whileEnabled_.push_back(LanguageSettings::Changed().Connect([this] { Refresh(); }));
    whileEnabled_.push_back(dropdown->onPressed.Connect([this] { ResizePopup(); }));
    whileEnabled_.push_back(dropdown->rectTransform().sizeChanged.Connect([this] { ResizePopup(); }));
}

void LanguageSelector::Refresh() {
    const auto& languages = LanguageSettings::Languages;
    dropdown->options.clear();
    for (const SupportedLanguage& language : languages) dropdown->options.emplace_back(language.NativeName);
    const auto current =
        std::ranges::find(languages, LanguageSettings::Current().Code, &SupportedLanguage::Code);
    // Without notifying, since a notification would enter Choose and select the language again.
    dropdown->SetValueWithoutNotify(static_cast<int>(current - languages.begin()));
    ResizePopup();
}

void LanguageSelector::Choose(int index) {
    const auto& languages = LanguageSettings::Languages;
    if (index < 0 || index >= std::ssize(languages)) return;
    LanguageSettings::Select(languages[static_cast<size_t>(index)].Code);
    Refresh();
}

void LanguageSelector::ResizePopup() {
    auto* canvas = gameObject().GetComponentInParent<ui::Canvas>();
    if (!dropdown->popup || !canvas) return;
    const engine::Rect screen = canvas->rootCanvas().rectTransform().WorldRect();
    if (screen.size().y <= 0.0f) return;

    ui::RectTransform& list = dropdown->rectTransform();
    // Both distances are in the list's own units: from its lower edge to the bottom of the screen,
    // and from its upper edge to the top.
    const float below = list.rect().y - list.WorldToLocal({screen.x, screen.y}).y;
    const float above = list.WorldToLocal({screen.x, screen.yMax()}).y - list.rect().yMax();
    const float room =
        std::max(below, above) - (std::abs(dropdown->popup->anchoredPosition.y) + kScreenMargin);
    const float needed =
        dropdown->listPadding + dropdown->itemHeight * static_cast<float>(dropdown->options.size());
    // With 300 below, 500 above and a popup offset of 8, the room is 500 - 20 = 480; a list
    // needing 620 gets 480, one needing 200 gets 200. The height never drops below 1.
    dropdown->popup->SetSize(ui::Axis::Vertical, std::max(1.0f, std::min(needed, room)));
}

}  // namespace emberlore
