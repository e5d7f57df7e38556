#pragma once

#include "frame/localization/game_text.h"

namespace engine::ui {
class Text;
}

namespace emberlore {

// Puts a catalog text on a label that is reused with changing texts, so that a change of language shows
// the latest one.
void ShowGameText(engine::ui::Text& label, GameText text);

}  // namespace emberlore
