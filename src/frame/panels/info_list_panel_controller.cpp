/*
 * Fills a small card with a title and lines of text, for which Build makes two labels and
 * Initialize sets their contents.
 */
#include "frame/panels/info_list_panel_controller.h"

#include <fmt/format.h>

#include "frame/panels/info_card.h"

namespace emberlore {

void InfoListPanelController::Build(engine::GameObject& root) {
    const auto card = MakeInfoCard(root).Add<InfoListPanelController>();
    card->titleLabel = card.Label("Title").Bold().Tint(palette::kGold);
    card->contentLabel = card.Label("Content").Font(theme::kSmallFont).Align(engine::TextAlign::Left);
}

void InfoListPanelController::Initialize(std::string title, const std::vector<std::string>& lines) {
    titleLabel->text = std::move(title);
    // Breaks stand between lines, with none at the end; an empty list gives an empty text.
    contentLabel->text = fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace emberlore
