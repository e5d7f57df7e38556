/*
 * Writes the current value at once and keeps its key on the label's one LocalizedText, which is
 * added only when the label has none.
 */
#include "hero/tutorial/lesson_text.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "frame/localization/localized_text.h"

namespace emberlore {

void ShowGameText(engine::ui::Text& label, GameText text) {
    label.text = text.Value();
    auto* localized = label.gameObject().GetComponent<LocalizedText>();
    if (!localized) localized = label.gameObject().AddComponent<LocalizedText>();
    localized->textKey = std::string(text.Key);
}

}  // namespace emberlore
