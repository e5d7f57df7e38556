#include "frame/localization/game_text.h"

namespace emberlore {

std::string GameText::Value() const {
    return std::string(Key);
}

}  // namespace emberlore
