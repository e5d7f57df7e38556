#pragma once

#include "frame/ui/kit.h"

namespace emberlore {

// Makes a box the small wooden card that explains what the player tapped: a column as tall as its content,
// which hangs from its top left corner.
inline Box MakeInfoCard(Box box) {
    constexpr float kWidth = 620.0f;
    const auto card = box.MakeColumn(theme::kGap / 2).Padding(Insets::All(40)).Ground(Tone::Dark);
    card.At(anchor::kTopLeft).Width(kWidth).FitHeight();
    card.WoodPanel("Background").IgnoreLayout();
    return card;
}

}  // namespace emberlore
