#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Dropdown;
}

namespace emberlore {

// Lets the player pick the language in the drop-down list of its object.
class LanguageSelector final : public engine::Component {
public:
    // The child "Language": a drop-down list with a selector.
    static LanguageSelector& Build(engine::GameObject& parent);

    void Refresh();
    // An index that is no language's is ignored.
    void Choose(int index);
    // Makes the pop-up as tall as its options need, as far as the screen has room.
    void ResizePopup();

    engine::ui::Dropdown* dropdown = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override { whileEnabled_.clear(); }

    std::vector<engine::Connection> whileEnabled_;
};

}  // namespace emberlore
