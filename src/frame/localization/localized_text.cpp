/*
 * Writes the label's text at Start, on each later enable and at each language change while
 * enabled. A catalog key wins over the german and english pair; when the catalog has no entry for
 * it, the label keeps what it shows.
 */
#include "frame/localization/localized_text.h"

#include "engine/text/world_text.h"
#include "engine/ui/text.h"
#include "frame/localization/localization.h"
#include "frame/utility.h"
#include "shared/language_settings.h"

namespace emberlore {

void LocalizedText::SetText() {
    std::string* label = LabelText();
    if (!label) return;
    // Taken before the first write: later the label may hold a translation and could no longer
    // serve as the German source.
    if (!germanBaseline_) germanBaseline_ = *label;

    if (textKey.empty()) {
        *label = Utility::GetTranslation(german.empty() ? *germanBaseline_ : german, english);
    } else if (std::optional<std::string> text = Localization::TryGet(textKey)) {
        *label = std::move(*text);
    }
}

void LocalizedText::OnEnable() {
    languageChanged_ = LanguageSettings::Changed().Connect([this] { SetText(); });
    // Before Start the fields may not be filled in yet.
    if (hasStarted_) SetText();
}

void LocalizedText::Start() {
    hasStarted_ = true;
    SetText();
}

void LocalizedText::OnDisable() {
    languageChanged_.Disconnect();
}

std::string* LocalizedText::LabelText() const {
    if (auto* label = GetComponent<engine::ui::Text>()) return &label->text;
    if (auto* label = GetComponent<engine::WorldText>()) return &label->text;
    return nullptr;
}

}  // namespace emberlore
