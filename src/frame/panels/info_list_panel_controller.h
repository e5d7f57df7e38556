#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Text;
}

namespace emberlore {

// A small card with a title and some lines, as tall as they need. Its owner places and destroys it.
class InfoListPanelController final : public engine::Component {
public:
    static constexpr char kTemplate[] = "Prefabs/InfoListPanel";
    static void Build(engine::GameObject& root);

    void Initialize(std::string title, const std::vector<std::string>& lines);

    engine::ui::Text* titleLabel = nullptr;
    engine::ui::Text* contentLabel = nullptr;
};

}  // namespace emberlore
